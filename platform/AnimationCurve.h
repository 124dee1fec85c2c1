#pragma once
#include <vector>

namespace zt {

// A curve of keys with Hermite tangents, evaluated between its first and last key (clamped outside).
class AnimationCurve {
public:
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return _keys; }
    float Duration() const { return _keys.empty() ? 0.f : _keys.back().time - _keys.front().time; }

private:
    std::vector<Key> _keys;
};

}  // namespace zt
