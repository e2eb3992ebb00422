#pragma once

namespace zentho {

// Marks a class of which the program holds exactly one instance. Such a class offers
// `get_instance()` (made on the first call), `getInstance()` with the same effect, and `reset()`,
// which forgets the instance so that tests and new games start from a fresh one.
class Singleton {
protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace zentho
