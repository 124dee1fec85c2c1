#pragma once
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace zt {

class GameObject;

// Position, rotation (Euler degrees, applied z, then x, then y) and scale of an object relative to its
// parent, and the ordered list of its children.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& gameObject() const { return _owner; }
    Transform* parent() const { return _parent; }
    // Moves this transform under `parent` (nullptr: the scene root), as the last child. The world
    // placement is kept when `keepWorld` is set, the local values otherwise.
    void SetParent(Transform* parent, bool keepWorld = false);

    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A child by name, or a path of names separated by "/"; hidden children included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    Vec3 localPosition{};
    Vec3 localEulerAngles{};
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 world);
    // Maps a point of this transform's space into world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Detaches from the parent without notifying anyone (used when the object is freed).
    void DetachForDestroy();

private:
    struct Mat {
        float m[3][4];  // rows of a 3x4 affine matrix
        Vec3 Apply(Vec3 p) const;
        Mat operator*(const Mat& o) const;
        Mat Inverse() const;
    };
    Mat LocalMatrix() const;
    Mat WorldMatrix() const;

    GameObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace zt
