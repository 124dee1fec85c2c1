#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace zt {

class Image;
class Text;

// A pressable element: click handlers run when the pointer is released over it, while it is interactable.
// Its look follows its state: a colour tint of the target graphic, or a swap of the target's picture.
class Button : public Component {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Pressed, Disabled };

    struct ClickEvent {
        void AddListener(std::function<void()> fn) { listeners.push_back(std::move(fn)); }
        void RemoveAllListeners() { listeners.clear(); }
        // Runs every handler; one that throws is logged and the others still run.
        void Invoke(const Component* button = nullptr) const;
        std::size_t Count() const { return listeners.size(); }
        std::vector<std::function<void()>> listeners;
    };

    ClickEvent onClick;
    // Raised after every click that ran its handlers, whatever made it (the pointer, the keyboard, a
    // script, a test), with the button clicked: a listener learns of a press without being one of the
    // button's own handlers, which are rebound freely.
    static inline EventList<Button&> Clicked;
    Transition transition = Transition::ColorTint;
    Image* targetGraphic = nullptr;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.55f, 0.55f, 0.58f, 0.85f};
    std::string pressedSprite, disabledSprite;
    // Whether a click sounds the common click; a button with a sound of its own (the boost) turns it off.
    bool clickSound = true;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    State state() const;
    bool isPressed() const { return _pressed; }

    // The label: the first text among its children.
    Text* label() const;

    // A click from the event system or a test: runs the handlers when shown and interactable;
    // returns whether it did.
    bool Click();

    // The event system tells the button when the pointer goes down on it and comes up.
    void SetPressed(bool pressed) { _pressed = pressed; }

private:
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace zt
