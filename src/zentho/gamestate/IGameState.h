#pragma once

#include "platform/RecordValue.h"

#include <memory>
#include <string>

namespace zentho::gamestate {

// A persisted record that GameStateManager moves between memory and the store.
class IGameState {
public:
    virtual ~IGameState() = default;
    // The record as a structured object of named values, ready for the store.
    virtual platform::Value toObject() const = 0;
    // Takes values from a stored object; never fails: damaged parts are traced and skipped.
    virtual void fromObject(const platform::Value& object) = 0;
    // Called just before the manager replaces this record by a fresh one.
    virtual void reset() = 0;
    // Names the file the next objects come from, for the traces of damaged values.
    virtual void setSourceName(const std::string& name) { (void)name; }
    // A newly constructed record of the same class, with its defaults.
    virtual std::shared_ptr<IGameState> createFresh() const = 0;
};

} // namespace zentho::gamestate
