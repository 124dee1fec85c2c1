/*
 * Keeps the tree of transforms and converts between local and world space. Each transform stores
 * local position, angles and scale; world values are worked out by walking up the parents on each
 * call, with nothing cached here. Parent and child pointers are kept in step on both sides by
 * SetParent and DetachForDestroy. Positions go through full matrices, while world angles and scale
 * are plain sums and products along the parent chain.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace zt {

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // Refuses a parent that is this transform or lies below it: the loop would make every walk up
    // the parents endless.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
    Vec3 worldPos = position();
    Vec3 worldEuler = eulerAngles();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // Read before the parent changes, so that the last call can compare activity before and after
    // the move.
    bool wasActive = _owner.activeInHierarchy();
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    GameObject::HierarchyChanged();
    if (keepWorld) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
    }
    _owner.scene().UpdateRoot(_owner);
    _owner.HierarchyActivityMayHaveChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[index];
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return _owner.RootIndex();
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        _owner.SetRootIndex(index);
        return;
    }
    auto& s = _parent->_children;
    // Taken out first, so the index counts places among the other siblings: in A, B, C, index 2
    // for A gives B, C, A.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Follows names one level at a time: "A/B" finds child A, then B under it. The first living child
// of a name is taken, with no return to a later namesake if the rest of the path fails. An empty
// path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->_children)
            if (c->_owner.IsAlive() && c->_owner.name == head) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

void Transform::DetachForDestroy() {
    if (_parent) {
        auto& s = _parent->_children;
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
    }
    _parent = nullptr;
    // Children are let go, not destroyed here: each loses its parent, so none keeps a pointer to
    // this transform.
    for (Transform* c : _children) c->_parent = nullptr;
    _children.clear();
    GameObject::HierarchyChanged();
}

Vec3 Transform::Mat::Apply(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Transform::Mat Transform::Mat::operator*(const Mat& o) const {
    Mat r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            // The fourth row is not stored and counts as 0 0 0 1, so only the last column adds
            // this matrix's own offset.
            float v = (j == 3) ? m[i][3] : 0.f;
            for (int k = 0; k < 3; ++k) v += m[i][k] * o.m[k][j];
            r.m[i][j] = v;
        }
    return r;
}

// Inverts the 3 by 3 part by cofactors over the determinant; the new offset is minus that inverse
// times the old offset.
Transform::Mat Transform::Mat::Inverse() const {
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Mat r{};
    // A zero scale on one axis is enough to get here; the all-zero result then sends every point
    // to the origin.
    if (det == 0) return r;
    float inv = 1.f / det;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    for (int i = 0; i < 3; ++i) r.m[i][3] = -(r.m[i][0] * a[0][3] + r.m[i][1] * a[1][3] + r.m[i][2] * a[2][3]);
    return r;
}

namespace {
float Rad(float deg) { return deg * std::numbers::pi_v<float> / 180.f; }
}  // namespace

Transform::Mat Transform::LocalMatrix() const {
    // Most objects are not turned: the rotation is then the identity, written as the sines and cosines
    // of zero would make it (to the sign of each zero).
    const Vec3& e = localEulerAngles;
    // A negative zero takes the long way, since its sine is also negative zero and can change the
    // signs of zeros in the matrix.
    if (e.x == 0 && e.y == 0 && e.z == 0 && !std::signbit(e.x) && !std::signbit(e.y) && !std::signbit(e.z)) {
        const float s[3] = {localScale.x, localScale.y, localScale.z};
        const float r[3][3] = {{1, 0, 0}, {0, 1, -0.f}, {0, 0, 1}};
        Mat out{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) out.m[i][j] = r[i][j] * s[j];
        out.m[0][3] = localPosition.x;
        out.m[1][3] = localPosition.y;
        out.m[2][3] = localPosition.z;
        return out;
    }
    float cx = std::cos(Rad(localEulerAngles.x)), sx = std::sin(Rad(localEulerAngles.x));
    float cy = std::cos(Rad(localEulerAngles.y)), sy = std::sin(Rad(localEulerAngles.y));
    float cz = std::cos(Rad(localEulerAngles.z)), sz = std::sin(Rad(localEulerAngles.z));
    // R = Ry * Rx * Rz
    float r[3][3] = {{cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
                     {cx * sz, cx * cz, -sx},
                     {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx}};
    Mat out{};
    const float s[3] = {localScale.x, localScale.y, localScale.z};
    for (int i = 0; i < 3; ++i) {
        // Scaling the columns makes the scale act before the rotation, whose turns follow in the
        // order z, x, y.
        for (int j = 0; j < 3; ++j) out.m[i][j] = r[i][j] * s[j];
    }
    out.m[0][3] = localPosition.x;
    out.m[1][3] = localPosition.y;
    out.m[2][3] = localPosition.z;
    return out;
}

Transform::Mat Transform::WorldMatrix() const {
    Mat local = LocalMatrix();
    return _parent ? _parent->WorldMatrix() * local : local;
}

// The transform's own rotation and scale do not move its origin, so the parent's matrix is enough.
Vec3 Transform::position() const { return _parent ? _parent->WorldMatrix().Apply(localPosition) : localPosition; }

void Transform::SetPosition(Vec3 world) {
    localPosition = _parent ? _parent->WorldMatrix().Inverse().Apply(world) : world;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (Transform* p = _parent; p; p = p->_parent) s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

// Adding angles matches the real rotation when all turns share one axis: a parent at z 30 and a
// child at z 15 give 45.
Vec3 Transform::eulerAngles() const {
    Vec3 e = localEulerAngles;
    for (Transform* p = _parent; p; p = p->_parent) e = e + p->localEulerAngles;
    return e;
}

// Undoes the sum in eulerAngles: 45 asked for under a parent at 30 stores 15.
void Transform::SetEulerAngles(Vec3 world) {
    Vec3 parentEuler = _parent ? _parent->eulerAngles() : Vec3{};
    localEulerAngles = world - parentEuler;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Apply(world); }

}  // namespace zt
