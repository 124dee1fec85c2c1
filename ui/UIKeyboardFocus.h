#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class Button;
class Transform;
}  // namespace zt

// Play from the keyboard alone: Tab and Shift+Tab move the focus between the buttons a player can press
// now (the open panel's first, then the rest, each group in reading order), Enter presses the focused
// one. The window draws a ring round it. A button hidden, disabled or covered by a panel or a dialog is
// skipped; the focus drops when its button goes, and any pointer press hides the ring until the next Tab.
class UIKeyboardFocus : public zt::Component {
public:
    static inline zt::Handle<UIKeyboardFocus> instance;

    // The focused button, while it can still be pressed; none before the first Tab.
    zt::Button* Focused() const;
    void Move(bool backwards);
    // Presses the focused button (true when it ran).
    bool PressFocused();
    // The buttons that can take the focus now, in focus order.
    static std::vector<zt::Button*> Focusable();

    void Awake() override;
    void Update() override;

private:
    zt::Handle<zt::Button> _focused;
    const zt::Transform* _firstGroup = nullptr;  // the group that came first at the last Tab
};
