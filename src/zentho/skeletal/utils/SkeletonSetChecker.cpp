/*
 * Checks that the loaded skeletons and atlases hold every armature, bone and movement the game
 * relies on, and returns the problems as text. loadSets() fills the factory first;
 * fixedRequirements() and dataRequirements() supply what is needed, the latter from names that
 * readDataNames() takes out of the CSV tables. check() then builds each required armature and
 * compares it, level by level, with its tree of ArmatureNeed. Problems are collected rather than
 * thrown, so one run lists them all.
 */
#include "zentho/skeletal/utils/SkeletonSetChecker.h"

#include "platform/AssetFiles.h"
#include "zentho/skeletal/events/AnimationEvent.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/skeletal/textures/GpuTextureAtlas.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace zentho::skeletal::utils {

using events::AnimationEvent;

namespace {

// Both ends are included: range(0, 10) gives eleven names, "0" to "10". An upper end below the
// lower one gives an empty list.
std::vector<std::string> range(int from, int to, const std::string& prefix = {}) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}

// A need for the armature itself, so bone stays unset. Awaited movements come first here but last
// in child(); both lists have the same type, so swapping them still compiles.
ArmatureNeed effect(std::vector<std::string> awaited, std::vector<std::string> movements = {},
                    std::vector<ArmatureNeed> nested = {}) {
    ArmatureNeed need;
    need.awaited = std::move(awaited);
    need.movements = std::move(movements);
    need.nested = std::move(nested);
    return need;
}

// A need for the armature nested in the given bone.
ArmatureNeed child(std::string bone, std::vector<std::string> movements,
                   std::vector<std::string> awaited = {}) {
    ArmatureNeed need;
    need.bone = std::move(bone);
    need.movements = std::move(movements);
    need.awaited = std::move(awaited);
    return need;
}

// A minimal reading of the tables' CSV dialect: commas, double quotes, one record per line.
std::vector<std::vector<std::string>> readCsv(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    const auto text = platform::AssetFiles::readText(path);
    // An unreadable file looks the same as an empty one to the callers: no rows.
    if (!text) return rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text->size(); ++i) {
        const char c = (*text)[i];
        if (quoted) {
            // A doubled quote inside quotes stands for one quote character, so the cell "a ""b"""
            // reads as a "b". Commas and line ends inside quotes are kept as part of the cell.
            if (c == '"' && i + 1 < text->size() && (*text)[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            // A moved-from string has no guaranteed content, so it is cleared before the next
            // cell.
            cell.clear();
        } else if (c == '\n' || c == '\r') {
            // A CR LF pair is one line end; without the skip the LF would end a second, empty
            // record.
            if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') ++i;
            row.push_back(std::move(cell));
            cell.clear();
            // A blank line leaves a single empty cell and is dropped. A line holding just a comma
            // has two cells and is kept.
            if (!(row.size() == 1 && row[0].empty())) rows.push_back(std::move(row));
            row.clear();
        } else {
            cell += c;
        }
    }
    // The last record when the file does not end with a line break.
    if (!cell.empty() || !row.empty()) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Gives the cells under a heading of the first row. A missing heading gives an empty list, which
// callers can tell from a column of blank cells.
std::vector<std::string> column(const std::vector<std::vector<std::string>>& rows, const std::string& name) {
    std::vector<std::string> values;
    if (rows.empty()) return values;
    const auto it = std::find(rows[0].begin(), rows[0].end(), name);
    if (it == rows[0].end()) return values;
    const auto index = static_cast<std::size_t>(it - rows[0].begin());
    // Short rows give an empty string, so value i belongs to row i + 1 in each column of the
    // table, and columns can be read side by side.
    for (std::size_t r = 1; r < rows.size(); ++r)
        values.push_back(index < rows[r].size() ? rows[r][index] : std::string());
    return values;
}

// Splits the content of one cell: "A, B,,C" gives A, B and C. Spaces are dropped wherever they
// stand, and empty items are left out.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    for (char c : text) {
        if (c == ',') {
            if (!item.empty()) items.push_back(item);
            item.clear();
        } else if (c != ' ') {
            item += c;
        }
    }
    if (!item.empty()) items.push_back(item);
    return items;
}

// Holds references to the factory and the caller's problem list, so both must outlive it.
class Checker {
public:
    Checker(factorys::BaseFactory& factory, std::vector<std::string>& problems)
        : _factory(factory), _problems(problems) {}

    void check(const ArmatureRequirement& r) {
        // The factory's error list grows with each build; remembering its length picks out the
        // errors this build added.
        const std::size_t errorsBefore = _factory.errors().size();
        ArmaturePtr armature = _factory.buildArmature(r.armature, {}, {}, r.atlas);
        for (std::size_t i = errorsBefore; i < _factory.errors().size(); ++i)
            report(r, "", "build: " + _factory.errors()[i]);
        if (!armature) {
            // Said only when the factory gave no reason itself, so that one failure is not listed
            // twice.
            if (_factory.errors().size() == errorsBefore) report(r, "", "missing armature");
            return;
        }
        // The awaited movements are really played here, so the collision pass sees the armature as
        // they left it. Both passes only borrow the armature, which is disposed of after them.
        checkNeed(r, {}, *armature, r.need);
        checkCollisions(r, {}, *armature, r.need);
        armature->dispose();
    }

private:
    // Joins bone names into a trail from the built armature: "" and "Provinces" give "Provinces",
    // then "A" gives "Provinces/A".
    static std::string path(const std::string& where, const std::string& bone) {
        return where.empty() ? bone : where + "/" + bone;
    }
    // Gives lines such as "Sprites/UI/DamageTaken" Numbers (damage effect): missing movement
    // "-10". The trail is left out for the built armature itself.
    void report(const ArmatureRequirement& r, const std::string& where, const std::string& problem) {
        _problems.push_back("\"" + r.armature + "\"" + (where.empty() ? "" : " " + where) + " (" + r.usedBy +
                            "): " + problem);
    }

    // Compares one armature with its need, then calls itself for the nested ones. A missing item
    // is reported and skipped, so the rest of the level is still checked.
    void checkNeed(const ArmatureRequirement& r, const std::string& where, Armature& armature,
                   const ArmatureNeed& need) {
        const objects::AnimationData* animation = armature.animation().animationData();
        // Looks a movement up and reports it when absent. An armature without animation data
        // therefore reports each required name.
        auto movement = [&](const std::string& name) -> const objects::MovementData* {
            const objects::MovementData* m = animation ? animation->getMovementData(name) : nullptr;
            if (!m) report(r, where, "missing movement \"" + name + "\"");
            return m;
        };
        for (const auto& name : need.movements)
            movement(name);
        // Awaited names are looked up too, so they need not be repeated in the list of movements.
        for (const auto& name : need.awaited) {
            const objects::MovementData* m = movement(name);
            if (!m) continue;
            if (m->loop)
                report(r, where, "movement \"" + name + "\" loops but the game waits for it to complete");
            if (m->duration == 0)
                report(r, where, "movement \"" + name + "\" has no length, so it never completes");
            // Played only when the two tests above found nothing, so a looping or zero-length
            // movement is not also reported for sending no event.
            if (!m->loop && m->duration > 0 && !completesWhenPlayed(armature, name, *m))
                report(r, where, "movement \"" + name + "\" sends no \"complete\" when played");
        }
        for (const auto& name : need.bones)
            if (!armature.getBone(name)) report(r, where, "missing bone \"" + name + "\"");
        for (const auto& inner : need.nested) {
            Bone* bone = armature.getBone(inner.bone);
            if (!bone) {
                // Optional excuses only the absence of the bone; when the bone is there, its
                // contents are checked in full.
                if (!inner.optional) report(r, where, "missing bone \"" + inner.bone + "\"");
                continue;
            }
            ArmaturePtr nested = bone->childArmature();
            if (!nested) {
                report(r, where, "bone \"" + inner.bone + "\" holds no nested armature");
                continue;
            }
            checkNeed(r, path(where, inner.bone), *nested, inner);
        }
    }

    // Plays the movement as the game does, after another one, in frame steps.
    static bool completesWhenPlayed(Armature& armature, const std::string& name,
                                    const objects::MovementData& m) {
        // Set by the listener through a reference. The listener must therefore be removed before
        // this function returns, or a later event would write to a dead variable.
        bool completed = false;
        const auto key = platform::ListenerKey::unique();
        armature.addEventListener(
            AnimationEvent::COMPLETE,
            [&](platform::Event& e) { completed |= static_cast<AnimationEvent&>(e).movementID == name; },
            key);
        armature.animation().gotoAndPlay(name);
        // Leaves one unit of time to spare beyond the transition and the movement, with negative
        // lengths taken as 0. With durationTo 0.2 and durationTween 0.8 the limit is 2, about 120
        // steps of 1/60.
        const double limit = std::max(0.0, m.durationTo) + std::max(0.0, m.durationTween) + 1;
        for (double t = 0; t < limit && !completed; t += 1.0 / 60)
            armature.advanceTime(1.0 / 60);
        armature.removeEventListener(AnimationEvent::COMPLETE, key);
        return completed;
    }

    // A movement the game plays on a parent restarts the movement of the same name on every nested
    // armature it shows, which then loses the state the game gave it.
    void checkCollisions(const ArmatureRequirement& r, const std::string& where, Armature& armature,
                         const ArmatureNeed& need) {
        // Everything the game plays at this level, awaited or not.
        std::set<std::string> played(need.movements.begin(), need.movements.end());
        played.insert(need.awaited.begin(), need.awaited.end());
        for (const auto& bone : armature.boneDepthList()) {
            ArmaturePtr nested = bone->childArmature();
            if (!nested) continue;
            const objects::AnimationData* inner = nested->animation().animationData();
            std::string list;
            // Builds the quoted list, as in "show", "idle". Nested animation data may be absent
            // and then counts as having no movements.
            for (const auto& name : inner ? inner->movementNames() : std::vector<std::string>{})
                if (played.count(name)) list += (list.empty() ? "\"" : ", \"") + name + "\"";
            if (!list.empty())
                report(r, path(where, bone->name),
                       "nested armature \"" + nested->name +
                           "\" has movements the game plays on its parent: " + list);
            // Stands for a nested armature that the requirements do not list: nothing is played on
            // it, so no collision can be reported below it. Static, because it is passed on by
            // reference.
            static const ArmatureNeed none;
            auto it = std::find_if(need.nested.begin(), need.nested.end(),
                                   [&](const ArmatureNeed& n) { return n.bone == bone->name; });
            checkCollisions(r, path(where, bone->name), *nested, it == need.nested.end() ? none : *it);
        }
    }

    factorys::BaseFactory& _factory;
    std::vector<std::string>& _problems;
};

} // namespace

// loadSets() loads the sets in this order. The flag marks a set whose one skeleton is shared by an
// atlas for each colour.
const std::vector<SkeletonSet>& SkeletonSetChecker::skeletonSets() {
    static const std::vector<SkeletonSet> sets = {
        {"ui_output", false},        {"tactic-ui_output", false},    {"sfx_output", false},
        {"buildings_output", false}, {"upperTerrain_output", false}, {"MAIN_output", false},
        {"units_output", true},
    };
    return sets;
}

// Also serves as a list of movement names: buildings and province castles need one movement for
// each colour.
const std::vector<std::string>& SkeletonSetChecker::colours() {
    // The member colours, in the order the units' atlas is registered under them.
    static const std::vector<std::string> names = {"neutral", "red",     "blue",  "yellow",
                                                   "cyan",    "magenta", "black", "green"};
    return names;
}

// Needs that do not depend on the data tables. The table is built on the first call and shared
// afterwards.
const std::vector<ArmatureRequirement>& SkeletonSetChecker::fixedRequirements() {
    static const std::vector<ArmatureRequirement> table = [] {
        std::vector<ArmatureRequirement> t;
        std::vector<std::string> buildingMovements = colours();
        for (const char* name : {"Sprites/Buildings/City", "Sprites/Buildings/Factory"})
            t.push_back({name, {}, "buildings", effect({}, buildingMovements)});
        // Six variants with two halves give twelve armatures, such as
        // Sprites/Terrain/SnowHills/Background. Their need is empty, so they only have to build
        // without errors.
        for (const char* variant : {"Forest", "SnowForest", "Mountain", "SnowMountain", "Hills", "SnowHills"})
            for (const char* half : {"Foreground", "Background"})
                t.push_back(
                    {std::string("Sprites/Terrain/") + variant + "/" + half, {}, "raised terrain", {}});
        for (const char* name : {"Sprites/UI/HealthPanelLeft", "Sprites/UI/HealthPanelRight"}) {
            // The panel itself needs movements "0" to "10", and the armature in its Background
            // bone needs two of its own.
            ArmatureNeed panel = effect({}, range(0, 10), {child("Background", {"active", "inactive"})});
            t.push_back({name, {}, "unit health panel", panel});
        }
        // Gives "-10" to "-1" and then "0". These are needed on the nested Numbers armature, while
        // "show" is awaited on the outer one.
        std::vector<std::string> damage = range(-10, -1);
        damage.push_back("0");
        t.push_back({"Sprites/UI/DamageTaken",
                     {},
                     "damage effect",
                     effect({"show"}, {}, {child("Numbers", damage)})});
        for (const char* name :
             {"Sprites/UI/BuildingHeal", "Sprites/UI/DefenseBonus/Normal", "Sprites/UI/AttackBonus/High",
              "Sprites/UI/AttackBonus/Medium", "Sprites/UI/AttackBonus/Low", "Sprites/SFX/Explosion"})
            t.push_back({name, {}, "battle effect", effect({"show"})});
        // Here "idle" only has to exist and may loop. The turn banner below awaits its "idle", so
        // there it must come to an end.
        for (const char* name : {"Sprites/UI/BattleIcon", "Sprites/UI/Target"})
            t.push_back({name, {}, "shown effect", effect({"show", "hide"}, {"idle"})});
        std::vector<std::string> digits = range(0, 9);
        digits.push_back("none");
        t.push_back({"Sprites/UI/TurnMessage",
                     {},
                     "turn banner",
                     effect({"show", "idle", "hide"}, {},
                            {child("FirstNumber", digits), child("SecondNumber", digits)})});
        ArmatureNeed step = effect({}, {"E", "W", "NW", "SE", "NE", "SW", "End"});
        t.push_back({"Sprites/UI/Path/Step", {}, "path arrow", step});
        t.push_back({"Sprites/UI/CastleActivity", {}, "castle activity gauge", effect({}, range(0, 10))});
        return t;
    }();
    return table;
}

// Turns the names from the tables into needs: one requirement for each unit armature and one for
// each map, with the map's provinces as a nested tree.
std::vector<ArmatureRequirement> SkeletonSetChecker::dataRequirements(const DataNames& names) {
    std::vector<ArmatureRequirement> t;
    for (const auto& unit : names.unitArmatures) {
        ArmatureNeed need = effect({"attack", "die"}, {"idle", "inactive", "move", "inactive_unready"});
        need.bones = {"HealthPanel"};
        // One colour stands for all: loadSets() registers each colour's atlas from the same
        // texture.xml, so the regions have the same names.
        t.push_back({unit, "red", "unit", need});
    }
    for (const auto& map : names.maps) {
        // Every province bone is looked for inside this nested armature, not on the map itself.
        ArmatureNeed provinces = child("Provinces", {});
        for (const auto& p : map.provinces) {
            // A province with id A needs the bones A, AButton, AActivity, AInfo and AArrows here,
            // and AGateway when the table gives it a gateway. Each need is copied when pushed, so
            // it has to be complete by then.
            ArmatureNeed castle = child(p.id, colours());
            castle.nested.push_back(child("Border", {"on", "off"}));
            provinces.nested.push_back(castle);
            provinces.nested.push_back(child(p.id + "Button", {"idle", "over", "click"}));
            // These two bones only have to exist; what they hold is not checked.
            provinces.bones.push_back(p.id + "Activity");
            provinces.bones.push_back(p.id + "Info");
            ArmatureNeed arrows = child(p.id + "Arrows", {});
            // One arrow for each neighbour, in a bone named by the neighbour's id alone.
            for (const auto& n : p.neighbours)
                arrows.nested.push_back(child(n, {"show", "idle", "start"}));
            provinces.nested.push_back(arrows);
            ArmatureNeed gateway = child(p.id + "Gateway", {});
            gateway.bones = {"Castle", "Text"};
            // Without a gateway in the table the bone may be absent, but one that is present must
            // still hold both bones above.
            gateway.optional = !p.hasGateway;
            provinces.nested.push_back(gateway);
        }
        ArmatureNeed need;
        need.nested.push_back(provinces);
        t.push_back({map.armature, {}, "campaign map", need});
    }
    return t;
}

DataNames SkeletonSetChecker::readDataNames(const std::string& configFolder) {
    DataNames names;
    // Units may share an armature, so repeats are dropped to avoid building and reporting it
    // twice; the order of first appearance is kept.
    for (const auto& a : column(readCsv(configFolder + "/Units.csv"), "ARMATURE"))
        if (!a.empty() &&
            std::find(names.unitArmatures.begin(), names.unitArmatures.end(), a) == names.unitArmatures.end())
            names.unitArmatures.push_back(a);
    const auto scenarios = readCsv(configFolder + "/Scenarios.csv");
    const auto ids = column(scenarios, "ID");
    const auto maps = column(scenarios, "MAP_ARMATURE");
    // Both columns come from the same rows, so an index pairs an id with its map. If either
    // heading is missing, its list is empty and no map is read.
    for (std::size_t i = 0; i < ids.size() && i < maps.size(); ++i) {
        DataNames::Map map{maps[i], {}};
        const auto provinces = readCsv(configFolder + "/Scenarios/" + ids[i] + "/Provinces.csv");
        const auto pid = column(provinces, "ID"), connects = column(provinces, "CONNECTS_TO"),
                   gateway = column(provinces, "GATEWAY_TO");
        for (std::size_t p = 0; p < pid.size(); ++p)
            map.provinces.push_back(
                {pid[p], p < connects.size() ? splitList(connects[p]) : std::vector<std::string>{},
                 p < gateway.size() && !gateway[p].empty()});
        // A scenario without a map armature is left out. Scenarios sharing a map are all kept,
        // since each brings its own provinces.
        if (!map.armature.empty()) names.maps.push_back(std::move(map));
    }
    return names;
}

// Fills the factory and has to run before check(), which builds from what is loaded here.
void SkeletonSetChecker::loadSets(factorys::ArmatureManager& factory, const std::string& imageFolder) {
    namespace fs = std::filesystem;
    for (const auto& set : skeletonSets()) {
        const std::string folder = imageFolder + "/" + set.folder + "/";
        if (!set.perColour) {
            factory.parseData(folder + "skeleton.xml", folder + "texture.xml", folder + "texture.png");
            continue;
        }
        // The skeleton is read once; only the atlas is repeated, registered under the colour's
        // name. The "red" atlas that unit requirements ask for comes from here.
        factory.parseSkeleton(folder + "skeleton.xml");
        for (const auto& colour : colours()) {
            // A picture drawn for the colour when the set has one, else the set's one picture.
            std::string picture = folder + "texture_" + colour + ".png";
            // The existence test needs the resolved path, while the factory is given the asset
            // path.
            if (!fs::exists(platform::AssetFiles::resolve(picture))) picture = folder + "texture.png";
            factory.parseTexture(folder + "texture.xml", picture, colour);
        }
    }
}

std::vector<std::string> SkeletonSetChecker::check(factorys::BaseFactory& factory,
                                                   const std::vector<ArmatureRequirement>& requirements) {
    // A copy, so errors from loading come first and the checker can add to the list while the
    // factory's own list grows. The factory's later errors are added by the Checker, one build at
    // a time.
    std::vector<std::string> problems = factory.errors();
    for (const auto& atlasName : factory.atlasNames()) {
        const auto* atlas =
            dynamic_cast<const textures::GpuTextureAtlas*>(factory.getTextureAtlas(atlasName));
        // Only this kind of atlas can list its region names; others are passed over.
        if (!atlas) continue;
        for (const auto& region : atlas->regionNames())
            if (const auto* r = atlas->getRegion(region); r && (r->width == 0 || r->height == 0))
                problems.push_back("atlas \"" + atlasName + "\": region \"" + region + "\" has a zero size");
    }
    Checker checker(factory, problems);
    for (const auto& r : requirements)
        checker.check(r);
    return problems;
}

} // namespace zentho::skeletal::utils
