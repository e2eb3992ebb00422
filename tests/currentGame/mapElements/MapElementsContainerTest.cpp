#include "currentGame/mapElements/MapElementsContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using currentGame::mapElements::MapElement;
using currentGame::mapElements::MapElementsContainer;

namespace {

constexpr int BUILDING_OR_TERRAIN = 0, UNIT = 1;

// An element layer filled by hand: elements named, placed at a y with a drawing priority.
class ElementLayer : public ::testing::Test {
protected:
    std::shared_ptr<MapElement> add(const std::string& name, double y, int priority = BUILDING_OR_TERRAIN) {
        auto element = std::make_shared<MapElement>();
        element->setName(name);
        element->setY(y);
        element->depthPriority = priority;
        layer.addChild(element);
        return element;
    }
    // Children bottom to top, with the depth the last sort gave each element.
    std::string order() const {
        std::string out;
        for (const auto& child : layer.children()) {
            out += child->name();
            if (auto* element = dynamic_cast<MapElement*>(child.get()))
                out += "@" + std::to_string(element->depth);
            out += " ";
        }
        return out;
    }

    MapElementsContainer layer;
};

TEST_F(ElementLayer, OneCellDrawsBackgroundBuildingUnitForegroundAndArrowsStayOnTop) {
    // A unit on a building in a forest cell at y 75 (the halves at y ± 2, the building a pixel
    // up), added in the order a map load and a deployment would, with an arrow added last.
    const double y = 75;
    add("foreground", y + 2);
    add("unit", y, UNIT);
    add("background", y - 2);
    add("building", y - 1);
    add("unitOnRowAbove", 30, UNIT);
    auto arrow = std::make_shared<platform::Sprite>();
    arrow->setName("arrow");
    layer.addChild(arrow);
    EXPECT_EQ(layer.elements().size(), 5u);

    layer.depthSort();
    EXPECT_EQ(order(), "unitOnRowAbove@0 background@1 building@2 unit@3 foreground@4 arrow ");
}

TEST_F(ElementLayer, YSortComparesYThenPriority) {
    auto low = std::make_shared<MapElement>(), high = std::make_shared<MapElement>();
    const struct {
        double yA, yB;
        int priorityA, priorityB, expected;
    } cases[] = {
        {10, 10, 0, 0, 0}, {10, 10, 1, 0, 1},  {10, 10, 0, 1, -1},
        {11, 10, 0, 1, 1}, {10, 11, 1, 0, -1}, {-3, -2.5, 0, 0, -1},
    };
    for (const auto& c : cases) {
        low->setY(c.yA);
        low->depthPriority = c.priorityA;
        high->setY(c.yB);
        high->depthPriority = c.priorityB;
        EXPECT_EQ(MapElementsContainer::ySort(low.get(), high.get()), c.expected) << c.yA << " " << c.yB;
    }
    EXPECT_EQ(MapElementsContainer::ySort(nullptr, high.get()), 0);
    EXPECT_EQ(MapElementsContainer::ySort(low.get(), nullptr), 0);
}

TEST_F(ElementLayer, FullTiesKeepTheirOrderThroughRepeatedSortsAndAWalk) {
    add("a", 50);
    add("b", 50);
    add("walker", 10, UNIT);
    add("c", 50);
    add("d", 90);
    for (int i = 0; i < 3; ++i) {
        layer.depthSort();
        EXPECT_EQ(order(), "walker@0 a@1 b@2 c@3 d@4 ");
    }
    // The walking unit passes the three at y 50 and then d, one frame at a time.
    auto walker = layer.elements().front();
    const struct {
        double y;
        const char* expected;
    } walk[] = {{50, "a@0 b@1 c@2 walker@3 d@4 "},
                {70, "a@0 b@1 c@2 walker@3 d@4 "},
                {95, "a@0 b@1 c@2 d@3 walker@4 "},
                {49, "walker@0 a@1 b@2 c@3 d@4 "}};
    for (const auto& step : walk) {
        walker->setY(step.y);
        layer.depthSort();
        EXPECT_EQ(order(), step.expected) << step.y;
    }
}

TEST_F(ElementLayer, ARemovedElementLeavesTheOrderAndTheNextSortClosesTheGap) {
    add("a", 10);
    auto b = add("b", 20);
    add("c", 30);
    auto d = add("d", 40);
    layer.depthSort();

    layer.removeChild(b.get());
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(layer.elements().size(), 3u);
    layer.depthSort();
    EXPECT_EQ(order(), "a@0 c@1 d@2 ");

    // Taken off by another path: dropped from the order at the next sort.
    d->removeFromParent();
    add("e", 5);
    layer.depthSort();
    EXPECT_EQ(order(), "e@0 a@1 c@2 ");
    EXPECT_EQ(layer.elements().size(), 3u);

    // Adding the same element twice lists it once.
    layer.addChild(layer.elements().back());
    EXPECT_EQ(layer.elements().size(), 3u);

    auto disposed = layer.elements().front();
    disposed->addEventListener("x", [](platform::Event&) {});
    layer.removeChild(disposed.get(), true);
    EXPECT_FALSE(disposed->hasEventListener("x"));
    EXPECT_EQ(layer.removeChild(disposed.get()), nullptr);
}

} // namespace
