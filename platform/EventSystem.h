#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace zt {

class Button;
class GameObject;

// Routes the primary pointer to the user interface: reports every element under a screen point and
// clicks the button under the topmost one when the pointer is released over the button it went down on.
class EventSystem : public Component {
public:
    static inline Handle<EventSystem> current;

    void Awake() override;
    // Handles this frame's pointer; the engine calls it before the frame's updates.
    void Process();

    // Every element that accepts ray casts under the screen point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vec2 screenPoint);
    // Whether the primary pointer is over any such element.
    bool IsPointerOverGameObject() const;
    // The button the pointer last went down on, while it lives; none after a press on anything else.
    GameObject* currentSelectedGameObject() const;

private:
    static Button* ButtonAt(Vec2 screenPoint);
    Handle<Button> _pressed;
    Handle<Button> _selected;
};

}  // namespace zt
