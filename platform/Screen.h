#pragma once

namespace zt {

// The size of the window's drawable area in pixels and its pixel density; set by the frontend (or a test).
class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    static float dpi() { return _dpi; }
    static void Set(int width, int height, float dpi = 160.f) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
        _dpi = dpi > 0 ? dpi : 160.f;
    }

private:
    static inline int _width = 1080, _height = 1920;
    static inline float _dpi = 160.f;
};

}  // namespace zt
