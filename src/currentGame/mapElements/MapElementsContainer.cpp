#include "currentGame/mapElements/MapElementsContainer.h"

#include <algorithm>

namespace currentGame::mapElements {

platform::DisplayObjectPtr MapElementsContainer::addChild(platform::DisplayObjectPtr child) {
    if (!child) return child;
    const bool wasHere = child->parent() == this;
    Sprite::addChild(child);
    if (child->parent() != this) return child; // refused (a loop)
    if (auto element = std::dynamic_pointer_cast<MapElement>(child); element && !wasHere)
        _elements.push_back(std::move(element));
    return child;
}

platform::DisplayObjectPtr MapElementsContainer::removeChild(const platform::DisplayObject* child,
                                                             bool dispose) {
    auto it = std::find_if(_elements.begin(), _elements.end(),
                           [child](const auto& element) { return element.get() == child; });
    if (it != _elements.end()) _elements.erase(it);
    auto removed = Sprite::removeChild(child);
    if (removed && dispose) removed->dispose();
    return removed;
}

int MapElementsContainer::ySort(const MapElement* a, const MapElement* b) {
    if (!a || !b) return 0;
    if (a->y() == b->y()) {
        if (a->depthPriority == b->depthPriority) return 0;
        return a->depthPriority > b->depthPriority ? 1 : -1;
    }
    return a->y() > b->y() ? 1 : -1;
}

void MapElementsContainer::depthSort() {
    // An element taken off the layer some other way no longer belongs in the order.
    std::erase_if(_elements, [this](const auto& element) { return element->parent() != this; });
    // Insertion sort: stable, allocation-free, and linear on the nearly sorted list of a walk,
    // where one unit at a time changes its y.
    for (std::size_t i = 1; i < _elements.size(); ++i) {
        if (ySort(_elements[i - 1].get(), _elements[i].get()) <= 0) continue;
        auto moving = std::move(_elements[i]);
        std::size_t j = i;
        for (; j > 0 && ySort(_elements[j - 1].get(), moving.get()) > 0; --j)
            _elements[j] = std::move(_elements[j - 1]);
        _elements[j] = std::move(moving);
    }
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        const auto& element = _elements[i];
        const int position = static_cast<int>(i);
        if (children()[i].get() != element.get()) setChildIndex(element.get(), position);
        element->depth = position;
    }
}

} // namespace currentGame::mapElements
