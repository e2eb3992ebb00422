// Runs whole campaigns headless at full speed on the hand-driven clock: N simulated days of each
// scenario in turn (the player entering the next through its gateway), checking after every step
// that the campaign holds together, and restarting the program at random points: each restart must
// give back the saved record and continue exactly as a second restart from the same save does.
//   whole_campaign [--days 30] [--scenarios MAIN,FROZEN] [--frame-ms 16.667] [--step-frames 60]
//                  [--restart-hours 6] [--twin-minutes 30] [--seed 1] [--data-dir DIR]
//                  [--player-defence dropped|battle-ai] [--player-holds P2,P3]
// Prints the figures of each scenario; exits 1 when anything did not hold.
#include "campaign/CampaignChecks.h"
#include "campaign/CampaignRun.h"
#include "campaign/DefenceBattle.h"
#include "currentGame/idle/status/IdleStatusRecords.h"
#include "platform/Numbers.h"
#include "platform/RecordText.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

using namespace campaign_tool;

namespace {

// The defaults of a run without arguments; parse overwrites only what is named. Days, restart
// hours and twin minutes are simulated time, and the restart hours are an average, since each
// interval is drawn around them.
struct Options {
    double days = 30;
    std::vector<std::string> scenarios{"MAIN", "FROZEN"};
    double frameMs = 1000.0 / 60;
    int stepFrames = 60;
    double restartHours = 6;
    double twinMinutes = 30;
    std::uint64_t seed = 1;
    std::string dataDir;
    PlayerDefence defence = PlayerDefence::DROPPED;
    // Provinces given to the player when each scenario starts, so that the computers have
    // something of the player's to attack (they never attack its first province).
    std::vector<std::string> playerHolds;
};

// Arguments are read in pairs of option and value. An unknown option, a missing value, a number
// out of range or an empty scenario list gives false, and main then prints the usage.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        // Read for text options too, where it is not used. Text that is no number becomes -1,
        // which fails every numeric range below, so "--days abc" is refused while "--twin-minutes
        // 0" is accepted.
        const double number = platform::parseDouble(value).value_or(-1);
        if (arg == "--days" && number > 0) {
            o.days = number;
        } else if (arg == "--frame-ms" && number > 0) {
            o.frameMs = number;
        } else if (arg == "--step-frames" && number >= 1) {
            // The fraction is dropped after the range check, so 1.9 becomes 1 and the value stays
            // at least 1; step divides by it.
            o.stepFrames = static_cast<int>(number);
        } else if (arg == "--restart-hours" && number > 0) {
            o.restartHours = number;
        } else if (arg == "--twin-minutes" && number >= 0) {
            o.twinMinutes = number;
        } else if (arg == "--seed" && number >= 0) {
            o.seed = static_cast<std::uint64_t>(number);
        } else if (arg == "--data-dir") {
            o.dataDir = value;
        } else if (arg == "--scenarios") {
            // A given list replaces the default scenarios. Empty parts are skipped, so
            // "MAIN,,FROZEN" names two scenarios and "," names none, which the final return
            // refuses.
            o.scenarios.clear();
            std::stringstream list(value);
            for (std::string id; std::getline(list, id, ',');)
                if (!id.empty()) o.scenarios.push_back(id);
        } else if (arg == "--player-holds") {
            std::stringstream list(value);
            for (std::string id; std::getline(list, id, ',');)
                if (!id.empty()) o.playerHolds.push_back(id);
        } else if (arg == "--player-defence" && (value == "dropped" || value == "battle-ai")) {
            o.defence = value == "dropped" ? PlayerDefence::DROPPED : PlayerDefence::FOUGHT_BY_BATTLE_AI;
        } else {
            return false;
        }
    }
    return !o.scenarios.empty();
}

// A file that cannot be opened gives an empty string, which restartWithTwin takes as a save that
// never reached the disk.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read back at once.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

using MemberRecords = std::map<std::string, std::string>;

// Every member's campaign record as the campaign holds it now.
MemberRecords memberRecords() {
    // The members' live state is written into their records first; the loop below reads only those
    // records.
    currentGame::factions::FactionsManager::get_instance().saveAllStrategicInfos();
    auto game = record();
    MemberRecords out;
    for (const auto& [id, text] : game->getScenarioIdleInfo(game->get_currentScenario()))
        out[id] = text;
    return out;
}

// Every member's campaign record as the store holds it.
MemberRecords storedMemberRecords() {
    // The payload is unpacked into a separate state, so looking at the store does not disturb the
    // running campaign.
    currentGame::gamestate::GameState copy;
    if (const auto* payload = zentho::gamestate::GameStateManager::get_instance().store().load())
        copy.fromObject(*payload);
    MemberRecords out;
    for (const auto& [id, text] : copy.getScenarioIdleInfo(copy.get_currentScenario()))
        out[id] = text;
    return out;
}

// The stored record without its member records.
std::string storedRecordWithoutMembers() {
    currentGame::gamestate::GameState copy;
    if (const auto* payload = zentho::gamestate::GameStateManager::get_instance().store().load())
        copy.fromObject(*payload);
    // Members are left out here because compareRestored checks them field by field, with an
    // allowance for timers; what remains must match as text.
    copy.scenariosIdleInfo.clear();
    copy.idleInfo.clear();
    return platform::RecordText::write(copy.toObject());
}

// Tallies the program's traces, digits folded, so a flood of one message is seen once.
class TraceTally {
public:
    // Only the first 90 characters make the key, with each digit replaced: "day 12" and "day 47"
    // are both counted under "day ##". The capture is emptied afterwards so that no line is
    // counted twice.
    void take(platform::TraceCapture& capture) {
        for (const auto& line : capture.lines()) {
            std::string key;
            for (char c : line.substr(0, 90))
                key += (c >= '0' && c <= '9') ? '#' : c;
            ++_counts[key];
        }
        capture.clear();
    }
    void print(std::size_t top) const {
        std::vector<std::pair<long long, std::string>> sorted;
        for (const auto& [k, n] : _counts)
            sorted.emplace_back(n, k);
        // Sorting the reversed range puts the highest count first; equal counts come in reverse
        // order of their text.
        std::sort(sorted.rbegin(), sorted.rend());
        for (std::size_t i = 0; i < sorted.size() && i < top; ++i)
            std::printf("    %9lld x %s\n", sorted[i].first, sorted[i].second.c_str());
    }

private:
    std::map<std::string, long long> _counts;
};

// Runs the scenarios one after another on one clock, one random generator and one set of checks,
// so violations add up over the whole run while the figures are reset after each report. The trace
// capture is declared before the run, so it already exists when the run is constructed.
class WholeCampaign {
public:
    // The clock starts at a fixed wall time and moves only by hand, so the real time of day has no
    // part in the results. The checks are told whether attacks on the player are dropped, to match
    // the record made by prepareRecord.
    explicit WholeCampaign(const Options& options)
        : _o(options), _clock(std::make_shared<platform::ManualClock>(1'700'000'000.0, 0.0)),
          _run(_clock, options.frameMs, options.defence),
          _checks(options.frameMs, options.defence == PlayerDefence::DROPPED), _rng(options.seed) {}

    // Returns false only when a campaign could not be started, at first or after a restart. Failed
    // checks are collected and the simulation goes on.
    bool runScenario(const std::string& scenario) {
        _scenario = scenario;
        _checks.newScenario();
        _startWall = _clock->wallSeconds();
        // The player's extra provinces are handed over only at this first start; later starts over
        // a save pass a different callback, as the provinces are then part of the saved campaign.
        if (!start(scenario, _checks, 0, [&] { givePlayerProvinces(); })) return false;
        const auto wallStart = std::chrono::steady_clock::now();
        // Milliseconds of simulated time: 30 days in frames of 1/60 s are 155,520,000 frames.
        const double totalMs = _o.days * 86'400'000.0;
        double elapsed = 0;
        double nextRestart = nextRestartAfter(0);
        long long frames = 0;
        while (elapsed < totalMs) {
            step(_checks, frames);
            elapsed += _o.frameMs;
            // A restart that would fall at or after the end of the scenario is not made.
            if (elapsed >= nextRestart && elapsed < totalMs) {
                if (!restartWithTwin(scenario)) return false;
                // The frames after a restart are played twice but count once, because only the
                // second pass is carried on as the campaign.
                elapsed += twinFrames() * _o.frameMs;
                nextRestart = nextRestartAfter(elapsed);
            }
        }
        _checks.checkState("end of " + scenario);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        // Must come before the run is ended, since the report reads the provinces and money of the
        // living members.
        report(scenario, seconds);
        _run.deactivate();
        _run.end();
        _tally.take(_traces);
        return true;
    }

    long long violations() const { return _checks.violationCount; }
    const std::vector<std::string>& firstViolations() const { return _checks.violations; }
    void printTraces() const { _tally.print(8); }

private:
    // A seed of 0 means the seed from the options, which is why restarts pass a seed with its
    // lowest bit set. A start that fails is recorded as a violation, so the program then exits
    // with 1.
    bool start(const std::string& scenario, CampaignChecks& checks, std::uint64_t seed = 0,
               const std::function<void()>& restored = {}) {
        if (!_run.start(scenario, seed ? seed : _o.seed, restored)) {
            checks.fail(_run.error);
            return false;
        }
        checks.listen();
        checks.checkState(scenario + " start");
        return true;
    }

    // The caller owns the frame counter. Both passes of a restart begin theirs at zero, so their
    // state checks fall on the same frames.
    void step(CampaignChecks& checks, long long& frames) {
        _run.frame();
        checks.afterFrame(_run.player());
        if (++frames % _o.stepFrames == 0) {
            // Simulated hours since the scenario began, cut to two decimals: 5000 s / 36 is 138.9,
            // cut to 138, shown as 1.38.
            checks.checkState("hour " + platform::formatDouble(
                                            std::floor((_clock->wallSeconds() - _startWall) / 36.0) / 100));
            _tally.take(_traces);
        }
        for (const auto& d : _run.unexpectedDefences)
            checks.fail("the map was asked to fight the defence of " + d);
        // Emptied so that each request is reported once and not again on every later frame.
        _run.unexpectedDefences.clear();
        // Kept last, because defend ends the current run and starts another in its place.
        if (_run.defencePending()) defend(checks);
    }

    void givePlayerProvinces() {
        auto& provinces = currentGame::provinces::ProvincesManager::get_instance();
        // The same list serves every scenario, so a province unknown to the current one is passed
        // over.
        for (const auto& id : _o.playerHolds)
            if (provinces.getProvinceById(id)) provinces.assignProvince(_run.player(), id);
    }

    // The campaign left for the battle of the player's province: saved, fought apart, and started
    // again over the save with the province given to the winner. The battle's chance comes from
    // the moment and the province, so two restarts from one save fight it alike.
    void defend(CampaignChecks& checks) {
        const auto pending = _run.takeDefence();
        auto* player = _run.player();
        const auto seed = static_cast<unsigned>(
            std::hash<std::string>{}(pending.province + platform::formatDouble(_clock->wallSeconds())));
        // The battle is described while the attacker and the player still exist. After the reset
        // below only names are used, and the attacker is looked up again in the restarted
        // campaign.
        const auto defence = describeDefence(_scenario, *pending.attacker, *player, pending.province, seed);
        auto& store = zentho::gamestate::GameStateManager::get_instance();
        store.save();
        // The save has to be complete before the run is torn down, since the campaign is started
        // again from it.
        zentho::gamestate::GameStateManager::finishSaves();
        _run.end();
        CampaignRun::resetSingletons();
        const auto result = fightDefence(defence);
        // A battle without a winner counts as undecided and not as lost, so the province stays
        // with the player.
        const bool lost = result.winner == defence.attacker;
        checks.defenceFought(lost, !result.winner.empty(), result.turns);
        start(_scenario, checks, seed | 1, [&] {
            if (!lost) return;
            auto* attacker =
                currentGame::factions::FactionsManager::get_instance().getMemberByName(defence.attacker);
            currentGame::provinces::ProvincesManager::get_instance().assignProvince(attacker,
                                                                                    defence.province);
        });
    }

    // Whole frames only: 30 minutes at 60 frames a second are about 108,000. With 0 minutes just
    // the restored state is compared.
    long long twinFrames() const { return static_cast<long long>(_o.twinMinutes * 60'000 / _o.frameMs); }

    // Between half and one and a half times the chosen hours, so 6 gives a restart 3 to 9 hours
    // later. Every call draws from the generator, so an added or removed call shifts all later
    // restarts and their seeds.
    double nextRestartAfter(double elapsed) {
        return elapsed +
               _o.restartHours * 3'600'000.0 * std::uniform_real_distribution<double>(0.5, 1.5)(_rng);
    }

    // The program is closed and started again twice over the same save with the same chance: both
    // must give back the saved campaign and go on the same way.
    bool restartWithTwin(const std::string& scenario) {
        // The campaign is suspended first; the store is read only after that, and what it then
        // holds is the reference for both restarts.
        _run.deactivate();
        const auto saved = storedMemberRecords();
        const std::string savedRest = storedRecordWithoutMembers();
        const auto storePath = zentho::gamestate::GameStateManager::get_instance().store().path();
        // The raw bytes are kept because the first pass may save over the file while it plays.
        const std::string storeBytes = readFile(storePath);
        if (storeBytes.empty())
            _checks.fail("the saved game was not on disk after the campaign was suspended");
        const double wall = _clock->wallSeconds();
        // Setting the lowest bit keeps the seed from being 0, which start would replace with the
        // seed from the options.
        const std::uint64_t seed = _rng() | 1;
        _run.end();

        // The first pass has its own checks, so its battles and attacks stay out of the scenario's
        // figures. Its violations are copied over afterwards with a prefix.
        CampaignChecks twinChecks(_o.frameMs, _o.defence == PlayerDefence::DROPPED);
        MemberRecords continued[2];
        for (int pass = 0; pass < 2; ++pass) {
            auto& checks = pass == 0 ? twinChecks : _checks;
            // The file and the wall clock are both put back before each pass. Without that the
            // second pass would begin later than the first, and timers that depend on the time
            // would differ.
            writeFile(storePath, storeBytes);
            _clock->setWallSeconds(wall);
            if (!start(scenario, checks, seed, [&] { compareRestored(checks, saved, savedRest, wall); }))
                return false;
            long long frames = 0;
            for (long long i = 0; i < twinFrames(); ++i)
                step(checks, frames);
            continued[pass] = memberRecords();
            // Only the first run is ended. The second stays alive and runScenario goes on with it.
            if (pass == 0) _run.end();
        }
        for (const auto& v : twinChecks.violations)
            _checks.fail("(first of two restarts) " + v);
        if (continued[0] != continued[1]) {
            std::string who;
            for (const auto& [id, text] : continued[0])
                if (continued[1][id] != text) who += " " + id;
            _checks.fail("two restarts from one save went on differently for" + who);
        }
        ++_checks.figures.restarts;
        return true;
    }

    // The restarted campaign holds what was saved. Only a due organisation timer may have been
    // re-armed (3 s ahead for the player, 20 to 60 s for a computer member).
    void compareRestored(CampaignChecks& checks, const MemberRecords& saved, const std::string& savedRest,
                         double saveWall) {
        // Everything outside the member records must be the same text, with no allowance.
        if (storedRecordWithoutMembers() != savedRest) checks.fail("a restart changed the saved record");
        const auto now = memberRecords();
        currentGame::idle::status::registerIdleStatusRecords();
        for (const auto& [id, text] : saved) {
            auto it = now.find(id);
            if (it == now.end()) {
                checks.fail("a restart lost the record of " + id);
                continue;
            }
            // Records with equal text need no parsing; the others are compared field by field so
            // that the message can name what changed.
            if (it->second == text) continue;
            const auto before = platform::RecordText::read(text);
            const auto after = platform::RecordText::read(it->second);
            for (const auto& [field, value] : before.asRecord()->fields) {
                const auto* other = after.asRecord()->fields.find(field);
                if (other && *other == value) continue;
                if (field == "nextActionTime" && other && value.asReal() && other->asReal()) {
                    // For a save at second 1000, a timer that stood at 990 may now stand at 1045.
                    // One that stood at 1005 was not yet due and must be unchanged, and a new
                    // value of 1062 is beyond the longest re-arming of 60 s plus one second of
                    // margin.
                    const double was = *value.asReal(), is = *other->asReal();
                    // A timer saved due (or reset) and re-armed by the campaign's resume.
                    if (was <= saveWall && is > saveWall && is <= saveWall + 61) continue;
                }
                checks.fail("a restart changed " + id + "'s " + field);
            }
        }
    }

    // Prints the figures gathered since the last report and then resets them, so each scenario is
    // counted from zero. The violations are kept apart from the figures and survive the reset.
    void report(const std::string& scenario, double seconds) {
        const auto& f = _checks.figures;
        auto& factions = currentGame::factions::FactionsManager::get_instance();
        std::printf(
            "%s: %s simulated days in %.1f s of wall time (%lld frames of %.2f ms, checked every %d)\n",
            scenario.c_str(), platform::formatDouble(_o.days).c_str(), seconds, f.frames, _o.frameMs,
            _o.stepFrames);
        std::printf("  attacks announced %lld, started %lld (on the player: %lld)\n", f.announcements,
                    f.attacks, f.attacksOnPlayer);
        std::printf("  battles simulated %lld, conquests %lld, provinces changing hands %lld\n", f.battles,
                    f.conquests, f.ownerChanges);
        // Skipped without defences, which also keeps the average number of turns from dividing by
        // zero.
        if (f.defences)
            std::printf(
                "  battles for the player's provinces %lld, lost %lld, undecided %lld, %.1f turns each\n",
                f.defences, f.defencesLost, f.defencesUndecided,
                static_cast<double>(f.defenceTurns) / static_cast<double>(f.defences));
        std::printf("  restarts %lld, each compared with a second restart over %s simulated minutes\n",
                    f.restarts, platform::formatDouble(_o.twinMinutes).c_str());
        std::printf("  at the end:");
        for (auto* member : factions.getAllMembers()) {
            std::printf(" %s", member->id.c_str());
            for (const auto& p : member->strategicInfo->get_provinces())
                std::printf(" %s", p.c_str());
            std::printf(" (%.0f money);", member->strategicInfo->idleEngine->get_money());
        }
        std::printf("\n");
        std::fflush(stdout);
        _checks.figures = Figures{};
    }

    Options _o;
    std::shared_ptr<platform::ManualClock> _clock;
    platform::TraceCapture _traces; // the game's own diagnostics would drown the figures
    TraceTally _tally;
    CampaignRun _run;
    CampaignChecks _checks;
    std::mt19937_64 _rng;
    // The wall time at which the scenario began; restarts leave it alone, so the hours in the
    // messages run on across them.
    double _startWall = 0;
    // Kept for defend, which has to start the same scenario again from within a step.
    std::string _scenario;
};

// A fresh saved game that has chosen its difficulty (Normal) and, unless the battle AI defends the
// player, the cheat that drops computer attacks on the player.
void prepareRecord(const Options& o) {
    auto& manager = zentho::gamestate::GameStateManager::get_instance();
    manager.init(std::make_shared<currentGame::gamestate::GameState>());
    auto game = record();
    game->set_firstPlay(false);
    game->get_settings().difficulty = currentGame::settings::DifficultyMode::DIFFICULT_NORMAL;
    // Has to agree with the flag given to CampaignChecks, which is derived from the same option.
    game->get_settings().cheat_aiDontAttack = o.defence == PlayerDefence::DROPPED;
    game->set_currentScenario(o.scenarios.front());
    manager.save();
    manager.waitForSaves();
    // The manager is dropped once the save is written, so the campaign begins from the stored game
    // and not from this object.
    zentho::gamestate::GameStateManager::resetInstance();
}

} // namespace

int main(int argc, char** argv) {
    // Headless: no window, no sound device (the campaign plays its sounds into nothing).
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The last argument 0 keeps a driver already set in the environment, so a caller can choose
    // another one.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--days N] [--scenarios MAIN,FROZEN] [--frame-ms MS] [--step-frames N] "
                     "[--restart-hours H] [--twin-minutes M] [--seed S] [--data-dir DIR] "
                     "[--player-defence dropped|battle-ai] [--player-holds P2,P3]\n",
                     argv[0]);
        return 2;
    }
    std::filesystem::path dir = options.dataDir;
    const bool ownDir = dir.empty();
    if (ownDir)
        dir = std::filesystem::temp_directory_path() /
              ("tarnovel-whole-campaign-" + std::to_string(std::random_device()()));
    // The run begins with an empty folder in either case: one named by --data-dir is deleted with
    // all it holds and made anew.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Set before prepareRecord, whose save is the first to go into this folder.
    platform::UserDataDir::setOverride(dir);
    long long violations = 0;
    std::vector<std::string> first;
    {
        prepareRecord(options);
        WholeCampaign campaign(options);
        // A scenario that did not start or restart ends the run, because the next one goes on from
        // the same saved game.
        for (const auto& scenario : options.scenarios)
            if (!campaign.runScenario(scenario)) break;
        // The results are copied out, as the campaign is destroyed at the end of this block,
        // before the singletons are reset and the folder is removed.
        violations = campaign.violations();
        first = campaign.firstViolations();
        std::printf("most frequent traces:\n");
        campaign.printTraces();
    }
    CampaignRun::resetSingletons();
    std::printf("violations: %lld\n", violations);
    for (const auto& v : first)
        std::printf("  %s\n", v.c_str());
    platform::UserDataDir::clearOverride();
    // Only the temporary folder is removed; one named by --data-dir stays with its last save.
    if (ownDir) std::filesystem::remove_all(dir);
    return violations == 0 && first.empty() ? 0 : 1;
}
