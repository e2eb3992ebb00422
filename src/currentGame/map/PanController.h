#pragma once

#include "currentGame/map/PanControllerEvent.h"
#include "currentGame/settings/Settings.h"
#include "platform/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/display/TouchEvent.h"
#include "zentho/utils/Vector2D.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace currentGame::map {

// The battle camera: moves the map container under the fixed stage by dragging on the touch layer,
// by the arrow and W A S D keys (accelerating, eased after release) and by one-second glides that
// centre a map point. It has no bounds and, in the game, never zooms.
class PanController {
public:
    // Where glides put their target: the stage's centre.
    static constexpr double CENTER_X = 400;
    static constexpr double CENTER_Y = 240;
    static constexpr double GLIDE_SECONDS = 1;
    static constexpr double BOUNDS_SECONDS = 0.5;

    // Starts listening to the window's keys at once; dragging waits for set_allowPanning(true).
    PanController(std::shared_ptr<platform::DisplayObject> uiContainer,
                  std::shared_ptr<platform::DisplayObject> panContainer, double mapWidth, double mapHeight,
                  std::function<void()> clickDisabler);
    PanController(const PanController&) = delete;
    PanController& operator=(const PanController&) = delete;
    ~PanController();

    // One frame of key scrolling: easing of released axes, the held keys' steps, the speed cap.
    void update();

    // True while the drag handler is on the touch layer; keys are ignored while false.
    bool get_allowPanning() const { return _dragSubscription.active(); }
    void set_allowPanning(bool value);

    // Glides the container so that the map point comes to the stage's centre; a zoom of 0 keeps
    // the current one. Replaces a glide under way. (`goto` is a keyword of the language.)
    void goTo(const platform::Point& point, double zoom = 0);
    // A "PanControllerEvent::GOTO" request: a glide to its point; one without a point changes nothing.
    void goTo(const PanControllerEvent& event);

    // Stops listening, removes the drag handler, stops the container's tweens, drops both containers.
    void reset();

    // Zoom and bounds: available, though the game itself never calls them.
    void zoomTo(double zoom);
    void zoomIn() { zoomTo(_zoomAmount + _zoomDelta); }
    void zoomOut() { zoomTo(_zoomAmount - _zoomDelta); }
    void setZoomParams(double minZoom, double maxZoom, double delta, double zoom);
    // The positions the container may take so that the map covers the view port at the zoom.
    platform::Rectangle getLimits();
    // Glides back inside the limits when the container has left them.
    void checkBounds();
    bool canZoomIn() const { return _zoomAmount < _maxZoom; }
    bool canZoomOut() const { return _zoomAmount > _minZoom; }

    const zentho::utils::Vector2D& currentSpeed() const { return _panCurrentSpeed; }
    double zoomAmount() const { return _zoomAmount; }

private:
    void onKeyDown(platform::KeyboardEvent& event);
    void onKeyUp(platform::KeyboardEvent& event);
    void setKey(int keyCode, bool held);
    void onTouch(platform::TouchEvent& event);
    // The player's scroll settings from the live game record (their defaults without one).
    settings::Settings scrollSettings() const;

    std::shared_ptr<platform::DisplayObject> _uiContainer;
    std::shared_ptr<platform::DisplayObject> _panContainer;
    zentho::utils::Vector2D _panCurrentSpeed;
    bool _movingLeft = false;
    bool _movingRight = false;
    bool _movingUp = false;
    bool _movingDown = false;
    double _zoomAmount = 1;
    double _zoomDelta = 0.25;
    double _minZoom = 1;
    double _maxZoom = 2;
    platform::Rectangle _viewportSize{200, 120, 400, 240};
    double _mapWidth;
    double _mapHeight;
    std::optional<platform::Rectangle> _dragLimits;
    std::function<void()> _clickDisablerFunction; // kept for the screen; the camera never calls it
    // Each touch's last stage position, for the movement since its previous event.
    std::map<int, platform::Point> _lastTouch;
    platform::Subscriptions _keySubscriptions;
    platform::Subscription _dragSubscription;
};

} // namespace currentGame::map
