// The saved game's record text: what reads must write and read back to an equal value, and what
// the game record and the member records take from any text must save and load unchanged.
// Its seeds are its committed corpus: a store file, a member record, settings, every value kind.
// Dictionary: fuzz/dict/record.dict

#include "support/Fuzzing.h"

#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/status/IdleFactoryStatus.h"
#include "currentGame/idle/status/IdleInfrastructureStatus.h"
#include "currentGame/idle/status/IdleProductionSpot.h"
#include "currentGame/idle/status/IdleResourceStatus.h"
#include "currentGame/idle/status/IdleStatusRecords.h"
#include "currentGame/settings/Settings.h"
#include "platform/RecordText.h"
#include "platform/Trace.h"

#include <tsl/ordered_map.h>

#include <vector>

using platform::RecordReadError;
using platform::RecordText;
using platform::Value;

namespace {

template <class V> using Map = tsl::ordered_map<std::string, V>;

Value readBack(const std::string& text, const std::string& what) {
    try {
        return RecordText::read(text);
    } catch (const RecordReadError& e) {
        fuzzing::fail(what + ": the written text does not read back (" + e.what() + "): " + text);
    }
}

void expectRoundTrip(const Value& value, const std::string& what) {
    const std::string text = RecordText::write(value);
    const Value back = readBack(text, what);
    if (!(back == value)) fuzzing::fail(what + ": read back unequal: " + text);
    if (RecordText::write(back) != text) fuzzing::fail(what + ": written twice unequal: " + text);
}

// A typed field of a member record: what it takes from the text encodes, decodes and encodes again alike.
template <class T> void expectTypedRoundTrip(const platform::Fields& fields, const char* name) {
    const Value* value = fields.find(name);
    if (!value) return;
    T typed;
    try {
        platform::RecordCodec<T>::decode(*value, typed);
    } catch (const RecordReadError&) {
        return;
    }
    const Value encoded = platform::toValue(typed);
    expectRoundTrip(encoded, std::string("member record field ") + name);
    T again;
    try {
        platform::RecordCodec<T>::decode(encoded, again);
    } catch (const RecordReadError& e) {
        fuzzing::fail(std::string("member record field ") + name +
                      " does not decode its own encoding: " + e.what());
    }
    if (!(platform::toValue(again) == encoded))
        fuzzing::fail(std::string("member record field ") + name + " changes on a second round trip");
}

// The fields a member record restores from, when `value` is one.
void checkMemberFields(const Value& value) {
    const auto* record = value.asRecord();
    if (!record) return;
    using namespace currentGame::idle::status;
    expectTypedRoundTrip<Map<IdleFactoryStatus>>(record->fields, "factories");
    expectTypedRoundTrip<std::vector<IdleProductionSpot>>(record->fields, "productionSpots");
    expectTypedRoundTrip<Map<IdleInfrastructureStatus>>(record->fields, "infrastructures");
    expectTypedRoundTrip<Map<IdleResourceStatus>>(record->fields, "resources");
    expectTypedRoundTrip<std::vector<std::string>>(record->fields, "provincesOwned");
    expectTypedRoundTrip<std::vector<std::string>>(record->fields, "unlockedProducts");
    expectTypedRoundTrip<platform::Date>(record->fields, "lastDate");
}

void checkMemberRecord(const std::string& text) {
    Value value;
    try {
        value = RecordText::read(text);
    } catch (const RecordReadError&) {
        return;
    }
    expectRoundTrip(value, "member record");
    checkMemberFields(value);
}

// The game record in a store file's envelope, or the text itself.
const Value& payloadOf(const Value& value) {
    if (const auto* file = value.asRecord())
        if (const Value* slots = file->fields.find("slots"); slots && slots->asRecord())
            if (const Value* payload = slots->asRecord()->fields.find("payload")) return *payload;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::TraceCapture quiet;
    // Every class and enumeration a saved game may name.
    currentGame::idle::status::registerIdleStatusRecords();
    platform::RecordCodec<currentGame::settings::Settings>::prepare();
    Value value;
    try {
        value = RecordText::read(fuzzing::text(data, size));
    } catch (const RecordReadError&) {
        return 0;
    }
    expectRoundTrip(value, "record text");
    checkMemberFields(value);

    currentGame::gamestate::GameState game;
    game.fromObject(payloadOf(value));
    // Saved and loaded again, a game is the same after at most one more load (the first may migrate
    // a legacy record).
    const Value saved = game.toObject();
    expectRoundTrip(saved, "saved game");
    auto saveAndLoad = [](const Value& record) {
        currentGame::gamestate::GameState loaded;
        loaded.fromObject(readBack(RecordText::write(record), "saved game"));
        return loaded.toObject();
    };
    const Value once = saveAndLoad(saved);
    if (const Value twice = saveAndLoad(once); !(twice == once))
        fuzzing::fail("a saved game loaded again is not the one saved:\n" + RecordText::write(once) + "\n" +
                      RecordText::write(twice));

    for (const auto& [scenario, members] : game.scenariosIdleInfo)
        for (const auto& [member, text] : members)
            checkMemberRecord(text);
    return 0;
}
