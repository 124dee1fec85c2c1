#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {

// An orthographic camera looking along +z; screen points are pixels with the origin at the bottom left.
class Camera : public Component {
public:
    float orthographicSize = 5.f;  // half the visible height, in world units
    Color backgroundColor = Color::Rgb(0x87c5e8);

    // The first shown, enabled camera tagged "MainCamera".
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The world rectangle the camera shows.
    Rect ViewRect() const;

private:
    static inline std::vector<Camera*> _live;  // shown and enabled, in the order they came on
};

}  // namespace zt
