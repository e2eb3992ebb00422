#pragma once

#include "platform/RecordValue.h"

#include <functional>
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
    // Called with the reason whenever `fromObject` refuses a stored part: the next save writes the
    // record's own value over it, so the manager keeps a copy of the file first.
    virtual void setRefusalHandler(std::function<void(const std::string& reason)> handler) { (void)handler; }
    // A newly constructed record of the same class, with its defaults.
    virtual std::shared_ptr<IGameState> createFresh() const = 0;
};

} // namespace zentho::gamestate
