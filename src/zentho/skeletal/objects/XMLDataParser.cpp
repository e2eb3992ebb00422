/*
 * Turns skeleton XML into a SkeletonData. parseSkeletonText loads the text and passes its root on
 * to parseSkeletonData, which checks the name and frame rate and leaves the rest to a Reader.
 * Armatures have to be read before animations, because an animation looks up its armature, the
 * bone names and the bind poses that are subtracted from its keyframes. A record met again under a
 * known name is updated in place. The static parse functions convert single elements and know
 * nothing of parents or bind poses; the Reader adds those steps.
 */
#include "zentho/skeletal/objects/XMLDataParser.h"

#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "zentho/skeletal/utils/NumberScanner.h"
#include "zentho/skeletal/utils/TransformUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

namespace zentho::skeletal::objects {

using utils::toInt32;
using utils::TransformUtils;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Texts that stand for no value: getNumber makes them NaN, getBoolean false. The match is exact
// and case-sensitive, so "Null" is not among them.
bool isNullText(const char* text) {
    return *text == 0 || !std::strcmp(text, "NaN") || !std::strcmp(text, "false") ||
           !std::strcmp(text, "null") || !std::strcmp(text, "undefined");
}

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// A number of a pose; one past the range of the geometry (an "x" of 1e39) is refused and reads as
// the default. Unreadable ones stay NaN.
double poseNumber(const pugi::xml_node& e, const char* attribute, double defaultValue,
                  std::vector<std::string>* refused) {
    const double v = XMLDataParser::getNumber(e, attribute, defaultValue);
    // NaN has to pass before the range test, so that an unreadable number is neither reported nor
    // replaced by the default.
    if (std::isnan(v) || platform::fitsGeometry(v)) return v;
    if (refused)
        refused->push_back(quoted(attribute) + " " + e.attribute(attribute).value() +
                           " is out of range; it reads as " + platform::formatDouble(defaultValue));
    return defaultValue;
}

} // namespace

double XMLDataParser::getNumber(const pugi::xml_node& element, const char* attribute, double defaultValue) {
    if (!element) return defaultValue;
    const pugi::xml_attribute a = element.attribute(attribute);
    // value() gives an empty string for an absent attribute too, so this test has to come before
    // isNullText; otherwise a missing attribute would read as NaN instead of its default.
    if (!a) return defaultValue;
    if (isNullText(a.value())) return kNaN;
    return utils::scanLeadingNumber(a.value());
}

bool XMLDataParser::getBoolean(const pugi::xml_node& element, const char* attribute, bool defaultValue) {
    if (!element) return defaultValue;
    const pugi::xml_attribute a = element.attribute(attribute);
    if (!a) return defaultValue;
    if (!std::strcmp(a.value(), "1") || !std::strcmp(a.value(), "true")) return true;
    // Other text that is present counts as true, "2" or "yes" for example.
    return !(isNullText(a.value()) || !std::strcmp(a.value(), "0"));
}

std::string XMLDataParser::getText(const pugi::xml_node& element, const char* attribute) {
    // A null element or attribute in pugixml yields an empty string here, so callers need no test
    // of their own.
    return element.attribute(attribute).value();
}

void XMLDataParser::parseNode(const pugi::xml_node& e, BoneTransform& node,
                              std::vector<std::string>* refused) {
    node.x = poseNumber(e, "x", 0, refused);
    node.y = poseNumber(e, "y", 0, refused);
    // The default is chosen in degrees, before the conversion. A kX of 90 becomes about 1.5708.
    node.skewX = poseNumber(e, "kX", 0, refused) * ANGLE_TO_RADIAN;
    node.skewY = poseNumber(e, "kY", 0, refused) * ANGLE_TO_RADIAN;
    // An absent scale is 1, unlike the 0 of a fresh BoneTransform, so a pose read from a file
    // without scales keeps its size.
    node.scaleX = poseNumber(e, "cX", 1, refused);
    node.scaleY = poseNumber(e, "cY", 1, refused);
    node.pivotX = poseNumber(e, "pX", 0, refused);
    node.pivotY = poseNumber(e, "pY", 0, refused);
    // The depth is an integer and skips the geometry range test, so it never adds to the refused
    // list.
    node.z = toInt32(getNumber(e, "z", 0));
}

void XMLDataParser::parseColorTransform(const pugi::xml_node& e, platform::ColorTransform& c) {
    c.alphaOffset = getNumber(e, "a", 0);
    c.redOffset = getNumber(e, "r", 0);
    c.greenOffset = getNumber(e, "g", 0);
    c.blueOffset = getNumber(e, "b", 0);
    // Multipliers are percentages; an absent one reads as 1 percent.
    c.alphaMultiplier = getNumber(e, "aM", 1) * 0.01;
    c.redMultiplier = getNumber(e, "rM", 1) * 0.01;
    c.greenMultiplier = getNumber(e, "gM", 1) * 0.01;
    c.blueMultiplier = getNumber(e, "bM", 1) * 0.01;
}

// The pose is left as the file gives it; readTrack subtracts the bind pose afterwards.
void XMLDataParser::parseFrameData(const pugi::xml_node& e, FrameData& frame, int frameRate,
                                   std::vector<std::string>* refused) {
    parseNode(e, frame.node, refused);
    // Without this child the colour is not touched: a new frame keeps its default colour, a frame
    // read again its earlier one.
    if (const pugi::xml_node color = e.child("colorTransform"))
        parseColorTransform(color, frame.colorTransform);
    // Frames become seconds: a dr of 6 at 24 frames per second gives 0.25. The division is in
    // floating point, as getNumber returns a double. The rate must not be 0.
    frame.duration = getNumber(e, "dr", 1) / frameRate;
    // An absent twE gives 0, a linear tween, while the text "NaN" gives the NaN that holds the
    // pose.
    frame.tweenEasing = getNumber(e, "twE", 0);
    frame.tweenRotate = toInt32(getNumber(e, "twR", 0));
    frame.displayIndex = toInt32(getNumber(e, "dI", 0));
    frame.movement = getText(e, "mov");
    frame.event = getText(e, "evt");
    frame.sound = getText(e, "sd");
    frame.soundEffect = getText(e, "sdE");
    frame.visible = getBoolean(e, "visible", true);
}

void XMLDataParser::parseMovementFrameData(const pugi::xml_node& e, MovementFrameData& frame, int frameRate) {
    frame.setValues(getNumber(e, "dr", 1) / frameRate, getText(e, "mov"), getText(e, "evt"),
                    getText(e, "sd"));
}

void XMLDataParser::parseDisplayData(const pugi::xml_node& e, DisplayData& display,
                                     std::vector<std::string>* refused) {
    display.isArmature = getBoolean(e, "isArmature", false);
    display.pivotX = poseNumber(e, "pX", 0, refused);
    display.pivotY = poseNumber(e, "pY", 0, refused);
}

// The state of reading one file.
class XMLDataParser::Reader {
public:
    // Keeps a reference to the skeleton and a pointer to the error list, so both have to outlive
    // the reader. The source is copied and used only in messages.
    Reader(SkeletonData& skeleton, const std::string& source, std::vector<std::string>* errors)
        : _skeleton(skeleton), _source(source.empty() ? std::string("skeleton") : source), _errors(errors) {}

    void error(const std::string& message) {
        const std::string line = "ERROR: " + _source + ": " + message;
        platform::trace(line);
        if (_errors) _errors->push_back(line);
    }

    // Reports the pose numbers that `refused` collected for the element `where`, and forgets them.
    void reportRefused(const std::string& where, std::vector<std::string>& refused) {
        for (const auto& why : refused)
            error(where + ": " + why);
        // Callers use the same vector again for the next display or keyframe; without clearing,
        // old reasons would be reported again under the wrong element.
        refused.clear();
    }

    void readArmatures(const pugi::xml_node& root) {
        // Several lists may follow one another, and child elements count as armatures whatever
        // their tag. Comments and text between them are skipped.
        for (pugi::xml_node list = root.child("armatures"); list; list = list.next_sibling("armatures"))
            for (pugi::xml_node e = list.first_child(); e; e = e.next_sibling())
                if (e.type() == pugi::node_element) readArmature(e);
        // An armature may show one that comes later in the file, so nesting can be tested only
        // when all of them are read. It has to be done before the animations, which look up the
        // armatures that remain.
        refuseSelfNesting();
    }

    void readAnimations(const pugi::xml_node& root) {
        for (pugi::xml_node list = root.child("animations"); list; list = list.next_sibling("animations"))
            for (pugi::xml_node e = list.first_child(); e; e = e.next_sibling())
                if (e.type() == pugi::node_element) readAnimation(e);
    }

private:
    void readArmature(const pugi::xml_node& e) {
        const std::string name = getText(e, "name");
        auto existing = _skeleton.armatureDataList().getShared(name);
        auto armature = existing ? existing : std::make_shared<ArmatureData>();

        // Bones are indexed first because a child may stand before its parent in the file. Of two
        // bones with the same name, the later one serves as the parent.
        std::unordered_map<std::string, pugi::xml_node> byName;
        for (pugi::xml_node b = e.first_child(); b; b = b.next_sibling())
            if (b.type() == pugi::node_element) byName[getText(b, "name")] = b;
        for (pugi::xml_node b = e.first_child(); b; b = b.next_sibling()) {
            if (b.type() != pugi::node_element) continue;
            const std::string boneName = getText(b, "name");
            // Stays null when the bone names no parent or one that is not in this element;
            // readBone then makes the bone a root.
            pugi::xml_node parent;
            if (const std::string parentName = getText(b, "parent"); !parentName.empty())
                if (auto it = byName.find(parentName); it != byName.end()) parent = it->second;
            // Set only for a new name. For a known one the record in the list is changed in place
            // and keeps its position.
            auto bone = armature->getBoneData(boneName) ? nullptr : std::make_shared<BoneData>();
            BoneData& target = bone ? *bone : *armature->getBoneData(boneName);
            readBone(b, parent, target, name, boneName);
            if (bone) armature->addBoneData(bone, boneName);
        }
        // Has to come before the sort: in a cycle no order puts every parent before its children.
        if (const std::string cycle = armature->findParentCycle(); !cycle.empty()) {
            error("armature " + quoted(name) + ": bone " + quoted(cycle) +
                  " has a parent cycle; the armature is refused");
            // Takes effect only when an earlier element of the same name had already added the
            // armature; an unknown name is ignored.
            _skeleton.armatureDataList().removeData(name);
            _refused.insert(name);
            return;
        }
        armature->updateBoneList();
        if (!existing) _skeleton.armatureDataList().addData(armature, name);
    }

    void readBone(const pugi::xml_node& e, const pugi::xml_node& parent, BoneData& bone,
                  const std::string& armatureName, const std::string& boneName) {
        std::vector<std::string> refused;
        parseNode(e, bone.node, &refused);
        reportRefused("armature " + quoted(armatureName) + " bone " + quoted(boneName), refused);
        if (parent) {
            bone.setParent(getText(parent, "name"));
            // The parent's pose is parsed afresh from its element, because its BoneData may not be
            // read yet or may already be relative to its own parent. No refused list is passed, so
            // the parent's bad numbers are not reported again for each child.
            BoneTransform parentPose;
            parseNode(parent, parentPose);
            TransformUtils::transformPointWithParent(bone.node, parentPose);
        } else {
            bone.setParent({});
        }
        int slot = 0;
        for (pugi::xml_node d = e.child("d"); d; d = d.next_sibling("d"), ++slot) {
            const std::string displayName = getText(d, "name");
            // Added before the name is checked, so that an unnamed display still takes its place.
            // With displays "a", "" and "b", "b" stays in slot 2.
            bone.addDisplayName(displayName);
            if (displayName.empty()) {
                error("armature " + quoted(armatureName) + " bone " + quoted(boneName) + ": display " +
                      std::to_string(slot) + " has no name; its slot stays empty");
                continue;
            }
            auto& displays = _skeleton.displayDataList();
            // Display records are shared by name across the whole skeleton, so a later element
            // sets the pivot and the armature flag for every bone that uses the name.
            if (DisplayData* known = displays.getData(displayName)) {
                parseDisplayData(d, *known, &refused);
            } else {
                auto display = std::make_shared<DisplayData>();
                parseDisplayData(d, *display, &refused);
                displays.addData(display, displayName);
            }
            reportRefused("armature " + quoted(armatureName) + " bone " + quoted(boneName) + " display " +
                              quoted(displayName),
                          refused);
        }
    }

    // An armature that shows itself, directly or through other armatures, could never be built: it
    // lies on a cycle of the nesting graph (Tarjan's components, without recursion, so a long
    // chain of armatures costs neither time nor stack).
    void refuseSelfNesting() {
        auto& armatures = _skeleton.armatureDataList();
        // A copy, since the list shrinks at the end of this method while the indexes still refer
        // to these names.
        const std::vector<std::string> names = armatures.dataNames();
        std::unordered_map<std::string, int> indexOf;
        for (std::size_t i = 0; i < names.size(); ++i)
            indexOf.emplace(names[i], static_cast<int>(i));
        const int n = static_cast<int>(names.size());
        // Edges of the graph: nested[v] holds the armatures that v shows. A display counts only
        // when it is flagged as an armature and names one of this file, so a picture that shares
        // an armature's name adds no edge.
        std::vector<std::vector<int>> nested(n);
        for (int v = 0; v < n; ++v) {
            const ArmatureData* armature = armatures.getData(names[v]);
            for (const auto& boneName : armature->boneNames())
                for (const auto& display : armature->getBoneData(boneName)->displayNames()) {
                    const DisplayData* data = _skeleton.getDisplayData(display);
                    if (auto it = indexOf.find(display); data && data->isArmature && it != indexOf.end())
                        nested[v].push_back(it->second);
                }
        }
        // order is the visit number, -1 when unvisited; low is the smallest visit number found to
        // be reachable within the open part; stack holds vertices whose component is not closed
        // yet.
        std::vector<int> order(n, -1), low(n, 0), stack;
        std::vector<bool> onStack(n, false), cyclic(n, false);
        int counter = 0;
        // Stands in for a call frame of the recursion: the vertex and the index of its next edge
        // to follow.
        struct Visit {
            int v;
            std::size_t next;
        };
        auto enter = [&](int v, std::vector<Visit>& visits) {
            order[v] = low[v] = counter++;
            stack.push_back(v);
            onStack[v] = true;
            visits.push_back({v, 0});
        };
        for (int start = 0; start < n; ++start) {
            if (order[start] >= 0) continue;
            std::vector<Visit> visits;
            enter(start, visits);
            while (!visits.empty()) {
                const int v = visits.back().v;
                if (visits.back().next < nested[v].size()) {
                    // The edge index is advanced before enter is called, because enter appends to
                    // visits and may move its elements.
                    const int w = nested[v][visits.back().next++];
                    // A component of one vertex is a cycle only if the vertex shows itself. The
                    // size test below cannot see that, so it is marked here.
                    if (w == v) cyclic[v] = true;
                    // A new vertex is entered and v is resumed later. One that is visited but off
                    // the stack belongs to a closed component and cannot share a cycle with v.
                    if (order[w] < 0)
                        enter(w, visits);
                    else if (onStack[w])
                        low[v] = std::min(low[v], order[w]);
                    continue;
                }
                // v is the root of its component, which is v and all that lies above it on the
                // stack. If A shows B and B shows A, they get orders 0 and 1, B's low falls to 0,
                // and at A both are popped and marked.
                if (low[v] == order[v]) {
                    std::vector<int> component;
                    int w;
                    do {
                        w = stack.back();
                        stack.pop_back();
                        onStack[w] = false;
                        component.push_back(w);
                    } while (w != v);
                    if (component.size() > 1)
                        for (int member : component)
                            cyclic[member] = true;
                }
                visits.pop_back();
                // Does what a return from recursion would do: hands the low value to the vertex
                // that entered this one.
                if (!visits.empty()) low[visits.back().v] = std::min(low[visits.back().v], low[v]);
            }
        }
        for (int v = 0; v < n; ++v) {
            // An armature that merely shows a cyclic one, without being shown by it in turn, is
            // not on the cycle and stays.
            if (!cyclic[v]) continue;
            error("armature " + quoted(names[v]) +
                  " contains itself as a nested display; the armature is refused");
            armatures.removeData(names[v]);
            _refused.insert(names[v]);
        }
    }

    void readAnimation(const pugi::xml_node& e) {
        const std::string name = getText(e, "name");
        ArmatureData* armature = _skeleton.getArmatureData(name);
        if (!armature) {
            // An armature refused earlier has had its own error, so its animation is dropped
            // without another.
            if (!_refused.count(name))
                error("animation " + quoted(name) +
                      " names no armature of the file; the animation is refused");
            return;
        }
        auto existing = _skeleton.animationDataList().getShared(name);
        auto animation = existing ? existing : std::make_shared<AnimationData>();
        for (pugi::xml_node m = e.child("mov"); m; m = m.next_sibling("mov")) {
            const std::string movementName = getText(m, "name");
            MovementData* known = animation->getMovementData(movementName);
            auto movement = known ? nullptr : std::make_shared<MovementData>();
            readMovement(m, *armature, known ? *known : *movement, name, movementName);
            if (movement) animation->addMovementData(movement, movementName);
        }
        if (!existing) _skeleton.animationDataList().addData(animation, name);
    }

    void readMovement(const pugi::xml_node& e, const ArmatureData& armature, MovementData& movement,
                      const std::string& armatureName, const std::string& movementName) {
        const int rate = _skeleton.frameRate;
        const std::int32_t frames = toInt32(getNumber(e, "dr", 1));
        // A movement of 0 or 1 frames has no length. With 30 frames at a rate of 24 it lasts 1.25
        // seconds.
        movement.duration = frames > 1 ? static_cast<double>(frames) / rate : 0;
        movement.durationTo = getNumber(e, "to", 1) / rate;
        movement.durationTween = getNumber(e, "drTW", 1) / rate;
        movement.loop = getBoolean(e, "lp", false);
        // An absent twE is NaN for a movement, where a keyframe's is 0.
        movement.tweenEasing = getNumber(e, "twE", kNaN);

        // Starts with all bones of the armature; each track read strikes its bone off, and the
        // rest are given the hide track.
        std::vector<std::string> untracked = armature.boneNames();
        auto& tracks = movement.movementBoneDataList();
        for (pugi::xml_node b = e.child("b"); b; b = b.next_sibling("b")) {
            const std::string boneName = getText(b, "name");
            const BoneData* bone = armature.getBoneData(boneName);
            if (!bone) {
                error("armature " + quoted(armatureName) + " movement " + quoted(movementName) + ": track " +
                      quoted(boneName) + " names no bone; the track is refused");
                continue;
            }
            auto track = tracks.getShared(boneName);
            // The hide track is one object shared by all movements, so it must never be filled:
            // keyframes written to it would show up on every bone without a track. A fresh track
            // takes its place.
            if (!track || track == MovementBoneData::HIDE_DATA())
                track = std::make_shared<MovementBoneData>();
            readTrack(b, *bone, *track,
                      "armature " + quoted(armatureName) + " movement " + quoted(movementName) + " track " +
                          quoted(boneName));
            tracks.addData(track, boneName);
            std::erase(untracked, boneName);
        }
        // A bone that got a track from an earlier element of the same movement keeps it.
        for (const auto& boneName : untracked)
            if (!tracks.getData(boneName)) tracks.addData(MovementBoneData::HIDE_DATA(), boneName);

        auto& frames_ = movement.movementFrameList();
        std::size_t i = 0;
        for (pugi::xml_node f = e.child("f"); f; f = f.next_sibling("f"), ++i) {
            // Frames are written by position, and the list grows only when this element has more
            // than are there.
            if (i == frames_.size()) frames_.emplace_back();
            parseMovementFrameData(f, frames_[i], rate);
        }
    }

    void readTrack(const pugi::xml_node& e, const BoneData& bone, MovementBoneData& track,
                   const std::string& where) {
        track.setValues(getNumber(e, "sc", 1), getNumber(e, "dl", 0));
        std::size_t i = 0;
        std::vector<std::string> refused;
        for (pugi::xml_node f = e.child("f"); f; f = f.next_sibling("f"), ++i) {
            if (i == track.frameList.size()) track.frameList.emplace_back();
            // The reference holds for this round only, as growing the list in the next one may
            // move the frames.
            FrameData& frame = track.frameList[i];
            parseFrameData(f, frame, _skeleton.frameRate, &refused);
            reportRefused(where + " keyframe " + std::to_string(i), refused);
            BoneTransform& n = frame.node;
            // The bind pose is already relative to the parent, because armatures are read first.
            // With a bind x of 10, a keyframe x of 12 is stored as 2; a scale of 1.5 over a bind
            // of 1 is stored as 0.5.
            const BoneTransform& bind = bone.node;
            n.x -= bind.x;
            n.y -= bind.y;
            n.skewX -= bind.skewX;
            n.skewY -= bind.skewY;
            n.scaleX -= bind.scaleX;
            n.scaleY -= bind.scaleY;
            n.pivotX -= bind.pivotX;
            n.pivotY -= bind.pivotY;
            // Subtracting as unsigned wraps around at the ends of the range, where signed overflow
            // would be undefined.
            n.z = static_cast<std::int32_t>(static_cast<std::uint32_t>(n.z) -
                                            static_cast<std::uint32_t>(bind.z));
        }
    }

    SkeletonData& _skeleton;
    std::string _source;
    std::vector<std::string>* _errors;
    // Names of armatures refused for a parent cycle or for nesting themselves; readAnimation
    // consults it.
    std::set<std::string> _refused;
};

std::shared_ptr<SkeletonData> XMLDataParser::parseSkeletonData(const pugi::xml_node& root,
                                                               const std::string& source,
                                                               std::vector<std::string>* errors) {
    auto skeleton = std::make_shared<SkeletonData>();
    Reader reader(*skeleton, source, errors);
    if (!root || root.type() != pugi::node_element) {
        reader.error("no root element; the file is refused");
        return nullptr;
    }
    skeleton->name = getText(root, "name");
    skeleton->frameRate = utils::scanLeadingInteger(root.attribute("frameRate").value());
    if (skeleton->name.empty()) {
        reader.error(std::string("<") + root.name() + "> has no name; the file is refused");
        return nullptr;
    }
    // Durations are divided by the rate in every later step, so a rate of 0 has to stop here.
    if (skeleton->frameRate <= 0) {
        reader.error(std::string("<") + root.name() + " name=" + quoted(skeleton->name) + "> frame rate " +
                     std::to_string(skeleton->frameRate) + " is not positive; the file is refused");
        return nullptr;
    }
    reader.readArmatures(root);
    reader.readAnimations(root);
    return skeleton;
}

std::shared_ptr<SkeletonData> XMLDataParser::parseSkeletonText(const std::string& text,
                                                               const std::string& source,
                                                               std::vector<std::string>* errors) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        // No Reader exists yet at this point, so the line is built and delivered here in the same
        // form.
        const std::string line = "ERROR: " + source + ": XML error at offset " +
                                 std::to_string(parsed.offset) + ": " + parsed.description() +
                                 "; the file is refused";
        platform::trace(line);
        if (errors) errors->push_back(line);
        return nullptr;
    }
    // The nodes belong to doc and end with this call. That is sound for the result, as the
    // skeleton holds copies of the texts and numbers and no XML handles.
    return parseSkeletonData(doc.document_element(), source, errors);
}

} // namespace zentho::skeletal::objects
