#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace zt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{};       // screen pixels, origin bottom-left
    Vec2 deltaPosition{};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
    bool endsNextFrame = false;  // lifted in the frame it began: reported as Began, then Ended
};

// Keys the game reads, independent of the window system.
enum class KeyCode { None, Escape, LeftArrow, RightArrow, UpArrow, DownArrow, Space, Return, F11, Q, LeftControl, Plus, Minus, Alpha1, Alpha2, Alpha3, Alpha4, W, A, S, D, Tab, LeftShift };

// The input of the current frame. The frontend (or a test) feeds events between frames; the engine ends
// each frame with EndFrame, which turns "began/down" states into held ones.
class Input {
public:
    static int touchCount() { return static_cast<int>(_touches.size()); }
    static const Touch& GetTouch(int index) { return _touches.at(index); }
    static const std::vector<Touch>& touches() { return _touches; }

    static Vec2 mousePosition() { return _mouse; }
    static bool GetMouseButton(int button) { return button >= 0 && button < 3 && _mouseHeld[button]; }
    static bool GetMouseButtonDown(int button) { return button >= 0 && button < 3 && _mouseDown[button]; }
    static bool GetMouseButtonUp(int button) { return button >= 0 && button < 3 && _mouseUp[button]; }
    static float mouseScrollDelta() { return _scroll; }

    static bool GetKey(KeyCode key) { return _keysHeld.count(key) > 0; }
    static bool GetKeyDown(KeyCode key) { return _keysDown.count(key) > 0; }
    // Whether any key went down in this frame: most frames, none did.
    static bool anyKeyDown() { return !_keysDown.empty(); }

    // The primary pointer: the first touch, or else the left mouse button. Asked for by many components
    // every frame: worked out whenever the input changes.
    struct Pointer {
        bool held = false;     // down in this frame
        bool pressed = false;  // went down in this frame
        bool released = false; // went up in this frame
        Vec2 position{};
    };
    static Pointer primary() { return _primary; }

    // Feeding, by the frontend and by tests.
    static void SetMousePosition(Vec2 screen) {
        _mouse = screen;
        FindPrimary();
    }
    static void SetMouseButton(int button, bool down);
    static void AddScroll(float amount) { _scroll += amount; }
    static void SetKey(KeyCode key, bool down);
    static void TouchDown(int fingerId, Vec2 screen);
    static void TouchMove(int fingerId, Vec2 screen);
    static void TouchUp(int fingerId, Vec2 screen);

    static void EndFrame();
    static void Reset();

private:
    static void FindPrimary();

    static inline std::vector<Touch> _touches;
    static inline Vec2 _mouse{};
    static inline bool _mouseHeld[3]{}, _mouseDown[3]{}, _mouseUp[3]{};
    static inline float _scroll = 0;
    static inline std::set<KeyCode> _keysHeld, _keysDown;
    static Pointer _primary;
};

}  // namespace zt
