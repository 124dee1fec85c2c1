/*
 * Turns SDL events into calls on zt::Input. Handle sorts an event by type, leaves out key repeats
 * and the copies SDL makes between mouse and touch, and passes the rest to the step for it.
 * Positions go through FromWindow or FromFraction, which use the sizes last given to SetSizes;
 * until that is called both sizes are 1 by 1. The finger steps share a map from SDL's finger ids
 * to small touch numbers, filled when a finger lands and emptied as it lifts.
 */
#include "frontend/InputMapper.h"

#include <SDL.h>

#include <algorithm>

namespace frontend {

namespace {

// A key not listed gives None, which Key does not pass to the engine. The right Ctrl is one of
// these, yet it still works for quitting, because Handle reads Ctrl from the modifier state.
zt::KeyCode KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE: return zt::KeyCode::Escape;
        case SDLK_LEFT: return zt::KeyCode::LeftArrow;
        case SDLK_RIGHT: return zt::KeyCode::RightArrow;
        case SDLK_UP: return zt::KeyCode::UpArrow;
        case SDLK_DOWN: return zt::KeyCode::DownArrow;
        case SDLK_SPACE: return zt::KeyCode::Space;
        case SDLK_RETURN: return zt::KeyCode::Return;
        case SDLK_F11: return zt::KeyCode::F11;
        case SDLK_q: return zt::KeyCode::Q;
        case SDLK_w: return zt::KeyCode::W;
        case SDLK_a: return zt::KeyCode::A;
        case SDLK_s: return zt::KeyCode::S;
        case SDLK_d: return zt::KeyCode::D;
        case SDLK_TAB: return zt::KeyCode::Tab;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return zt::KeyCode::LeftShift;
        case SDLK_LCTRL: return zt::KeyCode::LeftControl;
        case SDLK_1: case SDLK_KP_1: return zt::KeyCode::Alpha1;
        case SDLK_2: case SDLK_KP_2: return zt::KeyCode::Alpha2;
        case SDLK_3: case SDLK_KP_3: return zt::KeyCode::Alpha3;
        case SDLK_4: case SDLK_KP_4: return zt::KeyCode::Alpha4;
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: return zt::KeyCode::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return zt::KeyCode::Minus;
        default: return zt::KeyCode::None;
    }
}

// The engine numbers mouse buttons 0 left, 1 right, 2 middle.
int EngineButton(int sdlButton) {
    switch (sdlButton) {
        case 1: return 0;
        case 3: return 1;
        case 2: return 2;
        // Further buttons give -1, which MouseButton tests for before it reports a press.
        default: return -1;
    }
}

}  // namespace

// Sizes below 1 are raised to 1, as FromWindow divides by the window's size.
void InputMapper::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    _windowW = static_cast<float>(std::max(1, windowWidth));
    _windowH = static_cast<float>(std::max(1, windowHeight));
    _pixelW = static_cast<float>(std::max(1, pixelWidth));
    _pixelH = static_cast<float>(std::max(1, pixelHeight));
}

// SDL counts y down from the top, the engine up from the bottom. With a window of 540 x 960 points
// and 1080 x 1920 pixels, (270, 240) becomes (540, 1920 - 480) = (540, 1440); FromFraction gives
// the same for (0.5, 0.25).
zt::Vec2 InputMapper::FromWindow(float x, float y) const {
    return {x * _pixelW / _windowW, _pixelH - y * _pixelH / _windowH};
}

zt::Vec2 InputMapper::FromFraction(float fx, float fy) const { return {fx * _pixelW, _pixelH - fy * _pixelH}; }

void InputMapper::MouseMove(float x, float y) { zt::Input::SetMousePosition(FromWindow(x, y)); }

void InputMapper::MouseButton(int button, bool down, float x, float y) {
    // The position is set first, so the engine has the place of the press by the time it learns of
    // the button.
    zt::Input::SetMousePosition(FromWindow(x, y));
    if (int b = EngineButton(button); b >= 0) zt::Input::SetMouseButton(b, down);
}

// A finger already down keeps its number. If fingers 0 and 1 are down and the first lifts, the
// other stays 1 and the next to land becomes 0.
int InputMapper::FingerSlot(std::int64_t finger) {
    if (auto it = _fingers.find(finger); it != _fingers.end()) return it->second;
    // The lowest free number, so the first finger on the glass is always touch 0.
    int slot = 0;
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& f) { return f.second == slot; })) ++slot;
    _fingers[finger] = slot;
    return slot;
}

void InputMapper::FingerDown(std::int64_t finger, float fx, float fy) {
    zt::Input::TouchDown(FingerSlot(finger), FromFraction(fx, fy));
}

void InputMapper::FingerMove(std::int64_t finger, float fx, float fy) {
    // Looked up without FingerSlot, which would give an unknown finger a number although it had no
    // TouchDown.
    if (auto it = _fingers.find(finger); it != _fingers.end()) zt::Input::TouchMove(it->second, FromFraction(fx, fy));
}

void InputMapper::FingerUp(std::int64_t finger, float fx, float fy) {
    auto it = _fingers.find(finger);
    if (it == _fingers.end()) return;
    zt::Input::TouchUp(it->second, FromFraction(fx, fy));
    // Erased after TouchUp has read the number; from here on the next finger can take it.
    _fingers.erase(it);
}

// The engine hears of F11 and Q as well, both down and up. The action comes with the press alone,
// so one stroke toggles full screen once.
InputMapper::Action InputMapper::Key(zt::KeyCode key, bool down, bool control) {
    if (key != zt::KeyCode::None) zt::Input::SetKey(key, down);
    if (!down) return Action::None;
    if (key == zt::KeyCode::F11) return Action::ToggleFullscreen;
    if (key == zt::KeyCode::Q && control) return Action::Quit;
    return Action::None;
}

InputMapper::Action InputMapper::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // Touches also arrive as their own finger events; the mouse copies SDL makes of them are dropped.
            if (e.motion.which != SDL_TOUCH_MOUSEID) MouseMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID)
                MouseButton(e.button.button, e.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEWHEEL:
            // The precise amount keeps the fractions of a step that smooth wheels and touchpads
            // send.
            zt::Input::AddScroll(e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
            // The reverse of the mouse case: touches SDL makes out of mouse events are left out,
            // or a click would count as a finger too.
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) FingerDown(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) FingerMove(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) FingerUp(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Without this, holding F11 down would switch full screen back and forth.
            if (e.key.repeat) break;
            return Key(KeyOf(e.key.keysym.sym), e.type == SDL_KEYDOWN, (e.key.keysym.mod & KMOD_CTRL) != 0);
        default: break;
    }
    return Action::None;
}

}  // namespace frontend

