/*
 * Moves the map container by keys, touches and tweens. Key events only set direction flags;
 * update, called once a frame, turns these into a speed and adds it to the position. Touch events
 * shift the container directly, and goTo, zoomTo and checkBounds hand target values to the
 * Tweener. The drag subscription doubles as the switch that allows panning. After reset both
 * containers are gone and the moving methods return at once.
 */
#include "currentGame/map/PanController.h"

#include "currentGame/gamestate/GameState.h"
#include "currentGame/settings/Settings.h"
#include "platform/KeyCodes.h"
#include "platform/Trace.h"
#include "platform/WindowEvents.h"
#include "platform/tween/Tweener.h"
#include "zentho/gamestate/GameStateManager.h"

#include <algorithm>
#include <cmath>

namespace currentGame::map {

namespace {
enum class Direction { NONE, LEFT, UP, RIGHT, DOWN };

// Both key sets lead to the same four directions, so A and the left arrow share one flag in
// setKey.
Direction directionOf(int keyCode) {
    switch (keyCode) {
    case platform::KeyCode::LEFT:
    case platform::KeyCode::A:
        return Direction::LEFT;
    case platform::KeyCode::UP:
    case platform::KeyCode::W:
        return Direction::UP;
    case platform::KeyCode::RIGHT:
    case platform::KeyCode::D:
        return Direction::RIGHT;
    case platform::KeyCode::DOWN:
    case platform::KeyCode::S:
        return Direction::DOWN;
    default:
        return Direction::NONE;
    }
}

// Below this a released axis has stopped; the container then snaps to whole pixels.
constexpr double RESTING_SPEED = 0.01;
} // namespace

PanController::PanController(std::shared_ptr<platform::DisplayObject> uiContainer,
                             std::shared_ptr<platform::DisplayObject> panContainer, double mapWidth,
                             double mapHeight, std::function<void()> clickDisabler)
    : _uiContainer(std::move(uiContainer)), _panContainer(std::move(panContainer)), _mapWidth(mapWidth),
      _mapHeight(mapHeight), _clickDisablerFunction(std::move(clickDisabler)) {
    // The handlers run on this object, so the subscriptions must end before it does; the
    // destructor sees to that through reset.
    auto& window = platform::WindowEvents::dispatcher();
    _keySubscriptions +=
        window.addEventListener(platform::WindowEvents::KEY_DOWN, this, &PanController::onKeyDown);
    _keySubscriptions +=
        window.addEventListener(platform::WindowEvents::KEY_UP, this, &PanController::onKeyUp);
}

PanController::~PanController() {
    reset();
}

settings::Settings PanController::scrollSettings() const {
    // Asked every frame: loading or resetting the game replaces the record and its settings.
    auto record = zentho::gamestate::GameStateManager::get_instance().get_gameStateAs<gamestate::GameState>();
    return record ? record->get_settings() : settings::Settings{};
}

void PanController::update() {
    if (!_panContainer) return;
    const auto settings = scrollSettings();
    auto& v = _panCurrentSpeed;
    auto& map = *_panContainer;
    // A resting axis is cut to whole pixels towards zero, so -12.7 becomes -12. This comes before
    // the key steps, so a held key can still start the axis in the same frame.
    if (v.x > -RESTING_SPEED && v.x < RESTING_SPEED) {
        v.x = 0;
        map.setX(std::trunc(map.x()));
    } else if (!_movingLeft && !_movingRight) {
        // Slows down only with a factor above 1: at 2, a speed of 8 becomes 4, then 2, until it
        // falls under the resting speed.
        v.x /= settings.scrollEasingFactor;
    }
    if (v.y > -RESTING_SPEED && v.y < RESTING_SPEED) {
        v.y = 0;
        map.setY(std::trunc(map.y()));
    } else if (!_movingUp && !_movingDown) {
        v.y /= settings.scrollEasingFactor;
    }
    // A key held against the motion first cuts it to the stop speed, then accelerates.
    if (_movingLeft)
        v.x = v.x < -settings.scrollStopSpeed ? -settings.scrollStopSpeed : v.x + settings.scrollSpeed;
    // The map moves against the key, so that the view moves with it: down lowers y. With a stop
    // speed of 2 and a step of 1, a speed of 5 goes to 2, 1, 0, -1.
    if (_movingDown)
        v.y = v.y > settings.scrollStopSpeed ? settings.scrollStopSpeed : v.y - settings.scrollSpeed;
    if (_movingRight)
        v.x = v.x > settings.scrollStopSpeed ? settings.scrollStopSpeed : v.x - settings.scrollSpeed;
    if (_movingUp)
        v.y = v.y < -settings.scrollStopSpeed ? -settings.scrollStopSpeed : v.y + settings.scrollSpeed;
    // Caps the length of the vector and not each axis, so diagonal scrolling is no faster: (6, 8)
    // has length 10 and becomes (3, 4) at a cap of 5.
    if (v.magnitude() > settings.scrollMaxSpeed) v.normalizeEquals().multEquals(settings.scrollMaxSpeed);
    map.setPosition(map.x() + v.x, map.y() + v.y);
}

void PanController::set_allowPanning(bool value) {
    platform::trace(std::string(">>>>>>>>>>> allowPanning = ") + (value ? "true" : "false"));
    if (!_uiContainer) return;
    if (value) {
        // A repeated true keeps the present subscription.
        if (!_dragSubscription.active())
            _dragSubscription =
                _uiContainer->addEventListener(platform::TouchEvent::TOUCH, this, &PanController::onTouch);
    } else {
        _dragSubscription.cancel();
        // Forgets fingers still down. Otherwise, once panning is allowed again, the next move
        // would jump by the whole distance covered in between.
        _lastTouch.clear();
    }
}

void PanController::goTo(const platform::Point& point, double zoom) {
    if (!_panContainer) return;
    if (zoom == 0) zoom = _zoomAmount;
    // Holds the target zoom from the start of the glide, so limits and zoom steps already count
    // with it while the container's scale is still changing. The value is not clamped here, unlike
    // in zoomTo.
    _zoomAmount = zoom;
    // The container's position is where map point (0, 0) lies, hence the minus sign: point (1000,
    // 500) gives (-600, -260) at zoom 1 and (-1600, -760) at zoom 2.
    platform::Tweener::instance().to(_panContainer, GLIDE_SECONDS,
                                     {{"x", -point.x * zoom + CENTER_X},
                                      {"y", -point.y * zoom + CENTER_Y},
                                      {"scaleX", zoom},
                                      {"scaleY", zoom}});
}

void PanController::goTo(const PanControllerEvent& event) {
    if (event.point) goTo(*event.point);
}

void PanController::reset() {
    _keySubscriptions.cancelAll();
    _dragSubscription.cancel();
    // Must come before the pointer is dropped, as the tweens are found by it.
    if (_panContainer) platform::Tweener::instance().killTweensOf(_panContainer.get());
    _uiContainer.reset();
    _panContainer.reset();
    _lastTouch.clear();
    _movingLeft = _movingRight = _movingUp = _movingDown = false;
}

void PanController::onKeyDown(platform::KeyboardEvent& event) {
    setKey(event.keyCode(), true);
}

void PanController::onKeyUp(platform::KeyboardEvent& event) {
    setKey(event.keyCode(), false);
}

void PanController::setKey(int keyCode, bool held) {
    // A release always counts, so a key let go while panning was off does not scroll on for ever.
    if (held && !get_allowPanning()) return;
    switch (directionOf(keyCode)) {
    case Direction::LEFT:
        _movingLeft = held;
        break;
    case Direction::UP:
        _movingUp = held;
        break;
    case Direction::RIGHT:
        _movingRight = held;
        break;
    case Direction::DOWN:
        _movingDown = held;
        break;
    case Direction::NONE:
        break;
    }
}

void PanController::onTouch(platform::TouchEvent& event) {
    const int id = event.touchId();
    switch (event.phase()) {
    case platform::TouchPhase::BEGAN:
        _lastTouch[id] = event.global();
        break;
    case platform::TouchPhase::MOVED: {
        auto it = _lastTouch.find(id);
        // A touch whose beginning was not seen has no earlier position; its first move is only
        // recorded and shifts nothing.
        if (it != _lastTouch.end() && _panContainer) {
            // The movement in the container's own space, so a scaled map follows the finger.
            const platform::Point now = _panContainer->globalToLocal(event.global());
            // Both points are converted before the container moves, because its position is part
            // of the conversion.
            const platform::Point before = _panContainer->globalToLocal(it->second);
            _panContainer->setPosition(_panContainer->x() + (now.x - before.x),
                                       _panContainer->y() + (now.y - before.y));
        }
        _lastTouch[id] = event.global();
        break;
    }
    case platform::TouchPhase::ENDED:
        // Drops the position so that a later touch with the same id does not continue from here.
        _lastTouch.erase(id);
        break;
    case platform::TouchPhase::HOVER:
        break;
    }
}

void PanController::zoomTo(double zoom) {
    if (!_panContainer) return;
    zoom = std::clamp(zoom, _minZoom, _maxZoom);
    // Reads the container's real scale and not _zoomAmount, since the two differ while a glide is
    // running.
    const double oldX = _panContainer->scaleX(), oldY = _panContainer->scaleY();
    // The map point under the stage's centre stays there.
    const double mapX = oldX != 0 ? (CENTER_X - _panContainer->x()) / oldX : 0;
    // A scale of 0 cannot be divided by; the map's origin is taken then.
    const double mapY = oldY != 0 ? (CENTER_Y - _panContainer->y()) / oldY : 0;
    _zoomAmount = zoom;
    // From x = 0 at scale 1, the map x under the centre is 400. Zoom 2 gives x = 400 - 800 = -400,
    // which puts map x 400 at the centre again.
    platform::Tweener::instance().to(
        _panContainer, GLIDE_SECONDS,
        {{"x", CENTER_X - mapX * zoom}, {"y", CENTER_Y - mapY * zoom}, {"scaleX", zoom}, {"scaleY", zoom}});
}

// Only stores the values; the container's scale changes with the next zoomTo or goTo. The minimum
// must not exceed the maximum, as std::clamp in zoomTo requires.
void PanController::setZoomParams(double minZoom, double maxZoom, double delta, double zoom) {
    _minZoom = minZoom;
    _maxZoom = maxZoom;
    _zoomDelta = delta;
    _zoomAmount = zoom;
}

platform::Rectangle PanController::getLimits() {
    // The map's far edge may come in as far as the view port's far side, its near edge no further
    // than the view port's near side.
    const double minX = _viewportSize.right() - _mapWidth * _zoomAmount;
    const double minY = _viewportSize.bottom() - _mapHeight * _zoomAmount;
    const double maxX = _viewportSize.x, maxY = _viewportSize.y;
    // A map 1000 wide at zoom 1 gives 600 - 1000 = -400 to 200. One 300 wide gives 300 and 200,
    // the wrong way round; min and abs turn this into 200 to 300, which keeps the small map inside
    // the view port and the bounds in order for std::clamp.
    _dragLimits = platform::Rectangle{std::min(minX, maxX), std::min(minY, maxY), std::abs(maxX - minX),
                                      std::abs(maxY - minY)};
    return *_dragLimits;
}

void PanController::checkBounds() {
    if (!_panContainer) return;
    const auto limits = getLimits();
    const double x = std::clamp(_panContainer->x(), limits.left(), limits.right());
    const double y = std::clamp(_panContainer->y(), limits.top(), limits.bottom());
    // The exact comparison works because clamp returns a value within the limits unchanged; no
    // tween is started then.
    if (x == _panContainer->x() && y == _panContainer->y()) return;
    platform::Tweener::instance().to(_panContainer, BOUNDS_SECONDS, {{"x", x}, {"y", y}});
}

} // namespace currentGame::map
