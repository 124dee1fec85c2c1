#include "ui/UIKeyboardFocus.h"

#include <algorithm>
#include <map>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/SingleInstance.h"

namespace {
// The group a button belongs to: the element two steps under its canvas (a panel, the money strip, a
// dialog), so that a panel's buttons come together.
const zt::Transform* GroupOf(const zt::GameObject& o) {
    const zt::Transform* t = &o.transform();
    while (t->parent() && t->parent()->parent() && !t->parent()->parent()->gameObject().GetComponent<zt::Canvas>() &&
           !t->parent()->gameObject().GetComponent<zt::Canvas>())
        t = t->parent();
    return t;
}

bool Pressable(const zt::Button& b) {
    if (!b.interactable() || !b.isActiveAndEnabled()) return false;
    const auto* rt = b.gameObject().GetComponent<zt::RectTransform>();
    if (!rt) return false;
    const zt::Rect r = rt->ScreenRect();
    if (r.w <= 0 || r.h <= 0) return false;
    // Only a button the pointer would reach at its centre: nothing covers it.
    const auto hits = zt::EventSystem::RaycastAll(r.Center());
    return !hits.empty() && hits.front()->GetComponentInParent<zt::Button>() == &b;
}
}  // namespace

void UIKeyboardFocus::Awake() { zt::BecomeSingleInstance(instance, this); }

std::vector<zt::Button*> UIKeyboardFocus::Focusable() {
    struct Entry {
        zt::Button* button;
        float groupArea;  // the larger a group, the earlier it takes the focus: an open panel first
        int group;        // then the later drawn
        zt::Rect rect;
    };
    std::vector<Entry> entries;
    std::map<const zt::Transform*, int> groups;
    for (zt::Graphic* g : zt::Canvas::GraphicsInDrawOrder()) {
        auto* b = g->gameObject().GetComponent<zt::Button>();
        if (!b || std::any_of(entries.begin(), entries.end(), [b](const Entry& e) { return e.button == b; })) continue;
        const zt::Transform* group = GroupOf(b->gameObject());
        groups.emplace(group, static_cast<int>(groups.size()));
        if (!Pressable(*b)) continue;
        const auto* groupRect = group->gameObject().GetComponent<zt::RectTransform>();
        const zt::Rect area = groupRect ? groupRect->ScreenRect() : zt::Rect{};
        entries.push_back({b, area.w * area.h, groups.at(group), b->gameObject().GetComponent<zt::RectTransform>()->ScreenRect()});
    }
    // The largest group first (latest drawn among equals); inside it top to bottom (screen y is up), then left to right.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.group != b.group) return a.groupArea != b.groupArea ? a.groupArea > b.groupArea : a.group > b.group;
        const float ay = a.rect.y + a.rect.h, by = b.rect.y + b.rect.h;
        if (std::abs(ay - by) > std::min(a.rect.h, b.rect.h) / 2) return ay > by;
        return a.rect.x < b.rect.x;
    });
    std::vector<zt::Button*> out;
    for (const Entry& e : entries) out.push_back(e.button);
    return out;
}

zt::Button* UIKeyboardFocus::Focused() const {
    zt::Button* b = _focused.get();
    return b && Pressable(*b) ? b : nullptr;
}

void UIKeyboardFocus::Move(bool backwards) {
    const std::vector<zt::Button*> order = Focusable();
    if (order.empty()) {
        _focused.Reset();
        return;
    }
    // A panel that opened (or closed) since the last Tab: the focus starts over at its first button.
    const zt::Transform* first = GroupOf(order.front()->gameObject());
    const bool newFirst = first != _firstGroup;
    _firstGroup = first;
    const auto at = std::find(order.begin(), order.end(), Focused());
    if (at == order.end() || newFirst) {
        _focused = backwards ? order.back() : order.front();
        return;
    }
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t i = at - order.begin();
    _focused = order[static_cast<size_t>((i + (backwards ? n - 1 : 1)) % n)];
}

bool UIKeyboardFocus::PressFocused() {
    zt::Button* b = Focused();
    return b && b->Click();
}

void UIKeyboardFocus::Update() {
    if (zt::Input::primary().pressed) _focused.Reset();
    if (zt::Input::GetKeyDown(zt::KeyCode::Tab)) Move(zt::Input::GetKey(zt::KeyCode::LeftShift));
    if (zt::Input::GetKeyDown(zt::KeyCode::Return)) PressFocused();
}
