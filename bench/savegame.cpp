// Time of one GameStateManager save (what the frame pays, and the durable write behind it) and one
// load with a full game record: both scenarios, every member with a full economy record inside its
// member-record text.
#include "currentGame/gamestate/GameState.h"
#include "platform/RecordText.h"
#include "platform/UserDataDir.h"
#include "zentho/gamestate/GameStateManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Stand-ins with the shape of the economy status records.
struct Building {
    int owned = 0;
    bool locked = true;
    int currentUpgradeQuantity = 0;
    bool canUpgrade = false;
    bool active = false;
};
// Factory and Infrastructure add no fields; they are separate types so that each can be registered
// under its own class name.
struct Factory : Building {};
struct Infrastructure : Building {};
struct Spot {
    // Stays empty in an idle spot. memberRecord sets it, and `factory`, for the busy ones only.
    std::optional<std::string> id;
    std::optional<std::string> factory;
    double leftTime = 0;
    bool idle = true;
    bool invalidated = true;
};
struct Resource {
    double owned = 0;
    bool canTrain = false;
    bool canBuy = false;
};

// T must derive from Building: the pointers to the base's members serve both derived types, so a
// field added to Building needs registering only here.
template <class T> void registerBuilding(const char* name) {
    platform::RecordRegistry::instance()
        .registerClass<T>(name)
        .field("owned", &Building::owned)
        .field("locked", &Building::locked)
        .field("currentUpgradeQuantity", &Building::currentUpgradeQuantity)
        .field("canUpgrade", &Building::canUpgrade)
        .field("active", &Building::active);
}

// Runs before the first memberRecord call, which turns these types into values.
void registerEconomy() {
    registerBuilding<Factory>("currentGame.idle.status.IdleFactoryStatus");
    registerBuilding<Infrastructure>("currentGame.idle.status.IdleInfrastructureStatus");
    platform::RecordRegistry::instance()
        .registerClass<Spot>("currentGame.idle.status.IdleProductionSpot")
        .field("id", &Spot::id)
        .field("factory", &Spot::factory)
        .field("leftTime", &Spot::leftTime)
        .field("idle", &Spot::idle)
        .field("invalidated", &Spot::invalidated);
    platform::RecordRegistry::instance()
        .registerClass<Resource>("currentGame.idle.status.IdleResourceStatus")
        .field("owned", &Resource::owned)
        .field("canTrain", &Resource::canTrain)
        .field("canBuy", &Resource::canBuy);
}

// Returns the whole economy as one text, so the saved game holds it as a string within the record.
// `member` shifts most of the numbers, which keeps the eight members' texts from being equal.
std::string memberRecord(int member) {
    tsl::ordered_map<std::string, Factory> factories;
    tsl::ordered_map<std::string, Infrastructure> infrastructures;
    tsl::ordered_map<std::string, Resource> resources;
    std::vector<Spot> spots(10);
    for (int i = 0; i < 24; ++i) {
        Factory f;
        // Ranges over 0 to 29. For member 1, factory 4 gets 29 and factory 5 gets 36 % 30 = 6; for
        // member 0, factory 0 gets 0 and so stays inactive.
        f.owned = (i * 7 + member) % 30;
        f.active = f.owned > 0;
        factories["FACTORY_" + std::to_string(i)] = f;
        Infrastructure s;
        s.owned = (i * 5 + member) % 40;
        s.canUpgrade = i % 2 == 0;
        infrastructures["INFRA_" + std::to_string(i)] = s;
    }
    for (int i = 0; i < 40; ++i) {
        Resource r;
        // The first resource is a large amount with a fraction, the others whole numbers from 0 to
        // 16, so the text contains both long and short numbers.
        r.owned = i == 0 ? 1234567.891 : (i * 3 + member) % 17;
        r.canTrain = i % 3 == 0;
        resources[i == 0 ? "MONEY" : "UNIT_" + std::to_string(i)] = r;
    }
    // Only four of the ten spots are busy, with 14.5 down to 11.5 left; the other six keep their
    // defaults, so filled and empty optionals are both written.
    for (int i = 0; i < 4; ++i) {
        spots[i].id = "UNIT_" + std::to_string(i + 1);
        spots[i].factory = "FACTORY_" + std::to_string(i);
        spots[i].leftTime = 14.5 - i;
        spots[i].idle = false;
    }
    std::vector<std::string> provinces, unlocked;
    // Six provinces per member without overlap: member 0 owns P1 to P6, member 1 P7 to P12, member
    // 7 P43 to P48.
    for (int i = 0; i < 6; ++i)
        provinces.push_back("P" + std::to_string(member * 6 + i + 1));
    for (int i = 0; i < 20; ++i)
        unlocked.push_back("UNIT_" + std::to_string(i));
    platform::Record record{{
        {"factories", platform::toValue(factories)},
        {"productionSpots", platform::toValue(spots)},
        {"infrastructures", platform::toValue(infrastructures)},
        {"resources", platform::toValue(resources)},
        {"provincesOwned", platform::toValue(provinces)},
        {"unlockedProducts", platform::toValue(unlocked)},
        {"nextActionTime", 1.8e9 + member},
        {"lastDate", platform::Date{1.8e12 + member}},
    }};
    return platform::RecordText::write(record);
}

// Mean over all runs, with everything inside `f` timed. Work that must stay out of the figure
// needs spreadOf with millisecondsOf instead.
template <class F> double millisecondsPerRun(int runs, F&& f) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        f();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / runs;
}

template <class F> double millisecondsOf(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

// The median is the figure for the goal: on a shared machine the worst run is mostly the scheduler's.
struct Spread {
    double median = 0, worst = 0;
};

// `f` returns its own sample in milliseconds, so it can do untimed work around the part it
// measures. `runs` must be at least 1, since an empty list has no last element. With 50 runs the
// median is index 25, the upper of the two middle samples.
template <class F> Spread spreadOf(int runs, F&& f) {
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i)
        samples.push_back(f());
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples.back()};
}

} // namespace

int main() {
    constexpr double kFrameGoalMs = 1.5;
    // The process id keeps benchmarks running at the same time apart; the removal below clears
    // what an earlier process with the same id may have left.
    const auto dir =
        std::filesystem::temp_directory_path() / ("tarnovel-bench-savegame-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    // Set before the manager is first asked for, so that its store lies in the temporary folder
    // and not among the player's own saves.
    platform::UserDataDir::setOverride(dir);
    registerEconomy();

    auto& manager = zentho::gamestate::GameStateManager::get_instance();
    manager.init(std::make_shared<currentGame::gamestate::GameState>());
    // This is the manager's own state, so filling it in place changes what save() writes.
    auto record = manager.get_gameStateAs<currentGame::gamestate::GameState>();
    const char* members[] = {"player1", "tutorialPlayer", "cpu1", "cpu2", "cpu3", "cpu4", "cpu5", "cpu6"};
    for (const char* scenario : {"MAIN", "FROZEN"}) {
        // Starts again for each scenario, so both hold the same eight member texts.
        int n = 0;
        for (const char* member : members)
            record->getScenarioIdleInfo(scenario)[member] = memberRecord(n++);
    }
    record->unlockedScenarios = {"MAIN", "FROZEN"};
    // An untimed first save, waited for, so that the samples below start with a store file in
    // place and no write under way.
    manager.save();
    manager.waitForSaves();

    const int runs = 50;
    // What the frame pays: the call returns once the payload is built and handed to the writer thread.
    const Spread idle = spreadOf(runs, [&] {
        const double ms = millisecondsOf([&] { manager.save(); });
        // Outside the measured part but inside the sample: the next save then starts with an idle
        // writer thread, which is what sets this figure apart from the busy one.
        manager.waitForSaves();
        return ms;
    });
    // Saves asked for while the previous one is still being written merge into the latest.
    const Spread busy = spreadOf(runs, [&] { return millisecondsOf([&] { manager.save(); }); });
    // Lets the last of the overlapping saves finish, or its write would be counted in the durable
    // figure.
    manager.waitForSaves();
    // Off the frame: from the call until the record is on disk (text, file and folder sync).
    const double durable = millisecondsPerRun(runs, [&] {
        manager.save();
        manager.waitForSaves();
    });
    const double load = millisecondsPerRun(runs, [&] { manager.load(); });
    // The payload alone, printed beside the frame cost to show how much of save() goes into
    // building it.
    const double build = millisecondsPerRun(runs, [&] { (void)record->toObject(); });
    // Read while `manager` still stands for the current instance; the start-up runs below replace
    // it.
    const auto bytes = std::filesystem::file_size(manager.store().path());
    // A restart: the store file is opened and parsed, then the record is read from it.
    const double start = millisecondsPerRun(runs, [] {
        // The reset is timed along with the start. The lambda asks for the instance anew each time
        // instead of using `manager`, which refers to the one from before the resets.
        zentho::gamestate::GameStateManager::resetInstance();
        zentho::gamestate::GameStateManager::get_instance().init(
            std::make_shared<currentGame::gamestate::GameState>());
    });
    std::printf("payload: 2 scenarios x %zu members, store file %ju bytes\n", std::size(members),
                static_cast<std::uintmax_t>(bytes));
    // The goal is held against the median; a miss is printed and leaves the exit code at 0.
    std::printf("GameStateManager.save, frame cost: %.3f ms median, %.3f ms worst (goal %.1f ms: %s); "
                "building the payload %.3f ms\n",
                idle.median, idle.worst, kFrameGoalMs, idle.median <= kFrameGoalMs ? "met" : "MISSED", build);
    std::printf("GameStateManager.save while a write is in flight: %.3f ms median, %.3f ms worst\n",
                busy.median, busy.worst);
    std::printf("durable write on the writer thread (until on disk): %.3f ms\n", durable);
    std::printf("GameStateManager.load: %.3f ms\n", load);
    std::printf("start-up read (open the store file, then init): %.3f ms\n", start);
    // Dropped before the folder is removed, so that no manager outlives the directory its store
    // lies in.
    zentho::gamestate::GameStateManager::resetInstance();
    std::filesystem::remove_all(dir);
    return 0;
}
