#pragma once

namespace currentGame::idle::status {

// Tag for building a record as the saved-game reader does: every field at its type's zero value,
// not at the constructor's defaults, so a field missing from the saved text stays zero.
struct Unserialized {};

// One building of one member: its level and flags. Never saved by itself; its fields travel with
// each factory and infrastructure status.
class IdleBuldingStatus {
public:
    static constexpr const char* CLASS_NAME = "currentGame.idle.status.IdleBuldingStatus";

    IdleBuldingStatus() = default;
    explicit IdleBuldingStatus(Unserialized) : locked(false) {}
    virtual ~IdleBuldingStatus() = default;

    // Calls visit(name, field) for every saved field, in a fixed order; the same for reading and writing.
    template <class Visitor> void visitFields(Visitor&& visit) { visitAll(*this, visit); }
    template <class Visitor> void visitFields(Visitor&& visit) const { visitAll(*this, visit); }

    int owned = 0;                  // the level
    bool locked = true;             // a needed strategic resource is missing
    int currentUpgradeQuantity = 0; // quantity of the last quote flagged affordable
    bool canUpgrade = false;
    bool active = false; // upgraded at least once

private:
    template <class Self, class Visitor> static void visitAll(Self& self, Visitor& visit) {
        visit("owned", self.owned);
        visit("locked", self.locked);
        visit("currentUpgradeQuantity", self.currentUpgradeQuantity);
        visit("canUpgrade", self.canUpgrade);
        visit("active", self.active);
    }
};

} // namespace currentGame::idle::status
