#pragma once

#include "platform/Trace.h"

#include <string>
#include <utility>

namespace currentGame::ai::tactic {

// The battle AI's debug log: off unless switched on (a debugging session, the soak tool), so a
// battle's hundreds of scored candidates cost nothing when nobody reads them. The text is built
// only when it is written.
class AITrace {
public:
    static bool enabled() { return _enabled; }
    static void setEnabled(bool on) { _enabled = on; }

    template <class Text> static void write(Text&& text) {
        if (_enabled) platform::trace(std::string(std::forward<Text>(text)()));
    }

private:
    static inline bool _enabled = false;
};

} // namespace currentGame::ai::tactic
