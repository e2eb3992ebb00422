#pragma once

#include "platform/display/Geometry.h"
#include "zentho/skeletal/objects/SkeletonData.h"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zentho::skeletal::objects {

// Reads a skeleton file into skeleton data: degrees to radians, frames to seconds, bind poses made
// parent-relative, keyframes made offsets from them, missing tracks given the shared hide track and
// bones put into build order. Broken parts are refused with an error naming the file and element
// (traced, and appended to `errors` when given); the rest of the file still loads where it can.
class XMLDataParser {
public:
    static constexpr double ANGLE_TO_RADIAN = 3.14159265358979323846 / 180.0;

    // Null when the file as a whole cannot be used (no root, no name, a frame rate of 0 or less).
    static std::shared_ptr<SkeletonData> parseSkeletonData(const pugi::xml_node& root,
                                                           const std::string& source = {},
                                                           std::vector<std::string>* errors = nullptr);
    // Parses the text first; an XML syntax error is reported like any other refusal.
    static std::shared_ptr<SkeletonData> parseSkeletonText(const std::string& text, const std::string& source,
                                                           std::vector<std::string>* errors = nullptr);

    // A pose number past the range of the geometry (an "x" of 1e39) reads as its default; why is
    // added to `refused` when given.
    static void parseNode(const pugi::xml_node& element, BoneTransform& node,
                          std::vector<std::string>* refused = nullptr);
    static void parseColorTransform(const pugi::xml_node& element, platform::ColorTransform& color);
    static void parseFrameData(const pugi::xml_node& element, FrameData& frame, int frameRate,
                               std::vector<std::string>* refused = nullptr);
    static void parseMovementFrameData(const pugi::xml_node& element, MovementFrameData& frame,
                                       int frameRate);
    static void parseDisplayData(const pugi::xml_node& element, DisplayData& display,
                                 std::vector<std::string>* refused = nullptr);

    // Absent: the default. "", "NaN", "false", "null", "undefined": NaN. Else the leading number or NaN.
    static double getNumber(const pugi::xml_node& element, const char* attribute, double defaultValue);
    // Absent: the default. "1"/"true": true; "", "0", "NaN", "false", "null", "undefined": false; else true.
    static bool getBoolean(const pugi::xml_node& element, const char* attribute, bool defaultValue);
    // An attribute's text; empty when absent.
    static std::string getText(const pugi::xml_node& element, const char* attribute);

private:
    class Reader;
};

} // namespace zentho::skeletal::objects
