#pragma once
#include <cstdint>
#include <map>

#include "platform/Input.h"
#include "platform/Math.h"

union SDL_Event;

namespace frontend {

// Feeds the window's mouse, touch and key events into the engine's input, in drawable pixels with the
// origin at the bottom left. The mouse comes in window points, touches as fractions of the window; on
// a high-density screen both are turned into the same pixels, so a tap and a click land on the same
// spot. Keys the window itself answers (full screen, quit) come back as an action.
class InputMapper {
public:
    enum class Action { None, ToggleFullscreen, Quit };

    // The window's size in points and its drawable size in pixels.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    Action Handle(const SDL_Event& event);

    // The same steps without SDL's event record (used by Handle and by tests).
    void MouseMove(float x, float y);
    void MouseButton(int button, bool down, float x, float y);  // 1 left, 2 middle, 3 right
    void FingerDown(std::int64_t finger, float fx, float fy);
    void FingerMove(std::int64_t finger, float fx, float fy);
    void FingerUp(std::int64_t finger, float fx, float fy);
    Action Key(zt::KeyCode key, bool down, bool control);

    zt::Vec2 FromWindow(float x, float y) const;
    zt::Vec2 FromFraction(float fx, float fy) const;

private:
    int FingerSlot(std::int64_t finger);

    float _windowW = 1, _windowH = 1, _pixelW = 1, _pixelH = 1;
    std::map<std::int64_t, int> _fingers;
};

}  // namespace frontend
