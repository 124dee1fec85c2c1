/*
 * Keeps one frame's touches, mouse and keys in static state and condenses touches and mouse into
 * one primary pointer. Touch and mouse button calls refresh that pointer at once. EndFrame drops
 * finished touches and clears edges, deltas and scroll, so it must run after the frame's readers.
 */
#include "platform/Input.h"

#include <algorithm>

namespace zt {

Input::Pointer Input::_primary;

void Input::FindPrimary() {
    Pointer p;
    // While a touch is listed the mouse is ignored, even with its button held; the earliest touch
    // still listed leads.
    if (!_touches.empty()) {
        const Touch& t = _touches.front();
        p.position = t.position;
        p.pressed = t.phase == TouchPhase::Began;
        p.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        p.held = !p.released;
    } else {
        p.position = _mouse;
        p.held = _mouseHeld[0];
        p.pressed = _mouseDown[0];
        p.released = _mouseUp[0];
    }
    _primary = p;
}

void Input::SetMouseButton(int button, bool down) {
    // A repeated state is dropped, so a press reported twice gives one down edge.
    if (button < 0 || button >= 3 || _mouseHeld[button] == down) return;
    _mouseHeld[button] = down;
    (down ? _mouseDown : _mouseUp)[button] = true;
    FindPrimary();
}

void Input::SetKey(KeyCode key, bool down) {
    if (down) {
        // The insert fails for a key already held, so key repeat raises no second down edge.
        if (_keysHeld.insert(key).second) _keysDown.insert(key);
    } else {
        _keysHeld.erase(key);
    }
}

void Input::TouchDown(int fingerId, Vec2 screen) {
    std::erase_if(_touches, [&](const Touch& t) { return t.fingerId == fingerId; });
    _touches.push_back({fingerId, screen, {}, TouchPhase::Began});
    FindPrimary();
}

void Input::TouchMove(int fingerId, Vec2 screen) {
    for (Touch& t : _touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended) {
            t.deltaPosition = t.deltaPosition + (screen - t.position);
            t.position = screen;
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        }
    FindPrimary();
}

void Input::TouchUp(int fingerId, Vec2 screen) {
    for (Touch& t : _touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended) {
            t.deltaPosition = t.deltaPosition + (screen - t.position);
            t.position = screen;
            // A tap within one frame stays Began now, becomes Ended at the next EndFrame and is
            // removed by the one after.
            if (t.phase == TouchPhase::Began)
                t.endsNextFrame = true;
            else
                t.phase = TouchPhase::Ended;
        }
    FindPrimary();
}

void Input::EndFrame() {
    // With no touch and no edge of the button, the pointer stays as it is.
    const bool pointerChanges = !_touches.empty() || _primary.pressed || _primary.released;
    // Removal comes before the phases advance, so a touch turned to Ended below lasts one whole
    // frame.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : _touches) {
        t.phase = t.endsNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
        t.endsNextFrame = false;
        t.deltaPosition = {};
    }
    std::fill(std::begin(_mouseDown), std::end(_mouseDown), false);
    std::fill(std::begin(_mouseUp), std::end(_mouseUp), false);
    _keysDown.clear();
    _scroll = 0;
    if (pointerChanges) FindPrimary();
}

void Input::Reset() {
    _touches.clear();
    _mouse = {};
    std::fill(std::begin(_mouseHeld), std::end(_mouseHeld), false);
    EndFrame();
    _keysHeld.clear();
    // EndFrame skips the refresh without touches or edges, so a mouse that was only moved or held
    // needs it here.
    FindPrimary();
}

}  // namespace zt
