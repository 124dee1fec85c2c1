#include "ui/UIHudLayout.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

using zt::Vec2;

namespace {
zt::RectTransform* RectOf(zt::GameObject* o) { return o ? o->GetComponent<zt::RectTransform>() : nullptr; }

void SetScale(zt::GameObject& o, float s) { o.transform().localScale = {s, s, 1}; }
}  // namespace

UIHudLayout::Shape UIHudLayout::ShapeOf(Vec2 canvasSize, float squatAspect, float wideAspect) {
    if (canvasSize.y <= 0) return Shape::Tall;
    const float aspect = canvasSize.x / canvasSize.y;
    if (aspect >= wideAspect) return Shape::Wide;
    if (aspect >= squatAspect) return Shape::Squat;
    return Shape::Tall;
}

void UIHudLayout::Start() { Apply(); }

UIHudLayout::Inputs UIHudLayout::CurrentInputs() const {
    Inputs in;
    in.width = zt::Screen::width();
    in.height = zt::Screen::height();
    in.switchCount = RegionSwitches ? RegionSwitches->transform().childCount() : 0;
    in.panelOpen = UpgradePanel && UpgradePanel->activeSelf();
    in.zoomCovered = std::any_of(ZoomButtonCovers.begin(), ZoomButtonCovers.end(),
                                 [](const zt::GameObject* o) { return o && o->activeInHierarchy(); });
    in.handleShown = PowerHandleButton && PowerHandleButton->activeSelf();
    in.barsShown = ProgressBars && ProgressBars->activeSelf();
    in.switchesShown = RegionSwitches && RegionSwitches->activeSelf();
    in.zoomShown = ZoomButton && ZoomButton->activeSelf();
    return in;
}

// Nothing else places these controls, so laid out for the same screen and the same inputs they stand
// where they stood.
void UIHudLayout::LateUpdate() {
    // Only the screen and the hierarchy (what is shown, a child added) move the inputs.
    if (zt::Screen::width() == _laidOutFor.width && zt::Screen::height() == _laidOutFor.height &&
        zt::GameObject::hierarchyVersion() == _checkedAt)
        return;
    _checkedAt = zt::GameObject::hierarchyVersion();
    if (CurrentInputs() != _laidOutFor) Apply();
}

void UIHudLayout::Apply() {
    zt::RectTransform* strip = RectOf(TopStrip);
    zt::Canvas* canvas = strip ? strip->canvas() : nullptr;
    if (!canvas) return;
    const Vec2 size = canvas->CanvasSize();
    _shape = ShapeOf(size, SquatAspect, WideAspect);
    const bool panelOpen = UpgradePanel && UpgradePanel->activeSelf();
    const float underStrip = StripHeight + Gap;
    const float underBars = underStrip + BarsHeight + Gap;

    // The panel: its scale fits the height left for it, never above the size it was built at.
    float panelScale = 1;
    float panelWidth = PanelSize.x;
    if (zt::RectTransform* panel = RectOf(UpgradePanel)) {
        const float room = _shape == Shape::Wide    ? size.y
                           : _shape == Shape::Squat ? size.y - underStrip
                                                    : size.y - underBars - SwitchesHeight - Gap;
        panelScale = room / PanelSize.y;
        // Sideways, the money strip keeps its built width left of the open panel; on a squat screen the
        // column of region switches keeps its width.
        if (_shape == Shape::Wide) panelScale = std::min(panelScale, (size.x - StripWidth) / PanelSize.x);
        if (_shape == Shape::Squat) panelScale = std::min(panelScale, (size.x - SwitchColumnWidth()) / PanelSize.x);
        panelScale = std::clamp(panelScale, 0.1f, 1.f);
        panelWidth = PanelSize.x * panelScale;
        if (_shape != Shape::Tall)
            panel->Anchor({1, 0}, {0, 0}, PanelSize, {1, 0});
        else
            panel->Anchor({0.5f, 0}, {0, 0}, PanelSize, {0.5f, 0});
        SetScale(*UpgradePanel, panelScale);
    }
    const float panelHeight = PanelSize.y * panelScale;

    // The money strip: across an upright screen as built, across the whole width of a wide one (to the
    // open panel's edge).
    if (_shape == Shape::Wide) {
        const float right = panelOpen ? panelWidth : 0;
        strip->anchorMin = {0, 1};
        strip->anchorMax = {1, 1};
        strip->pivot = {0, 1};
        strip->anchoredPosition = {0, 0};
        strip->sizeDelta = {-right, StripHeight};
    } else {
        strip->Anchor({0.5f, 1}, {0, 0}, {StripWidth, StripHeight}, {0.5f, 1});
    }

    // What the HUD takes from the world's view: the strips across the top (upright, the row of switches
    // too), an open panel down the right side, the column of switches and the zoom button at the left.
    const bool column = _shape != Shape::Tall;
    const int switchCount = RegionSwitches ? RegionSwitches->transform().childCount() : 0;
    const float switchesHeight = column ? switchCount * SwitchesHeight + std::max(0, switchCount - 1) * Gap : SwitchesHeight;
    _topCover = std::clamp((column ? underBars : underBars + SwitchesHeight + Gap) / size.y, 0.f, 1.f);
    _rightCover = _shape == Shape::Wide && panelOpen ? std::clamp(panelWidth / size.x, 0.f, 1.f) : 0.f;
    _leftCover = column ? std::clamp((Gap * 3 + std::max(SwitchWidth + SwitchIconRoom, ZoomButtonSize)) / size.x, 0.f, 1.f) : 0.f;

    // The progress bars: centred under the strip upright, under its left end otherwise.
    const float leftColumn = _shape == Shape::Wide ? (panelOpen ? size.x - panelWidth : size.x) : size.x;
    const float barsX = column ? std::min(BarsWidth / 2 + Gap * 2, leftColumn / 2) - size.x / 2 : 0;
    if (zt::RectTransform* bars = RectOf(ProgressBars))
        bars->Anchor({0.5f, 1}, {barsX, -underStrip - BarsHeight / 2}, {BarsWidth, BarsHeight});
    // The region switches: upright, a row under the bars; wider, a column down the left edge, clear of
    // the region on view in the middle of the screen.
    if (zt::RectTransform* switches = RectOf(RegionSwitches)) {
        if (column)
            switches->Anchor({0, 1}, {Gap * 2 + SwitchWidth / 2, -underBars - switchesHeight / 2}, {SwitchWidth, switchesHeight});
        else
            switches->Anchor({0.5f, 1}, {barsX, -underBars - SwitchesHeight / 2}, {BarsWidth, SwitchesHeight});
        for (int i = 0; i < switchCount; ++i) {
            auto* button = switches->transform().GetChild(i)->gameObject().GetComponent<zt::RectTransform>();
            if (!button) continue;
            if (column)
                button->Anchor({0.5f, 1}, {0, -SwitchesHeight / 2 - i * (SwitchesHeight + Gap)}, {SwitchWidth, SwitchesHeight});
            else
                button->Anchor({0, 0.5f}, {SwitchStep / 2 + SwitchStep * i, 0}, {SwitchWidth, SwitchesHeight});
        }
    }
    // Under the panel of a squat screen the progress bars would be covered: they wait for it to close.
    // The region switches keep their column beside it.
    const bool coveredByPanel = _shape == Shape::Squat && panelOpen;
    if (ProgressBars) ProgressBars->SetActive(!coveredByPanel);
    if (RegionSwitches) RegionSwitches->SetActive(true);

    // The zoom button under the switches' left end, over the sky.
    if (zt::RectTransform* zoom = RectOf(ZoomButton)) {
        const float top = underBars + switchesHeight + Gap * 2;
        zoom->Anchor({0, 1}, {Gap * 2 + ZoomButtonSize / 2, -top - ZoomButtonSize / 2}, {ZoomButtonSize, ZoomButtonSize});
    }
    if (ZoomButton) {
        const bool covered = std::any_of(ZoomButtonCovers.begin(), ZoomButtonCovers.end(),
                                         [](const zt::GameObject* o) { return o && o->activeInHierarchy(); });
        ZoomButton->SetActive(!panelOpen && !covered);
    }

    // The boost button: in its corner, and clear of the open panel.
    if (zt::RectTransform* handle = RectOf(PowerHandleButton)) {
        Vec2 at = HandleFromCorner;
        float scale = 1;
        if (panelOpen) {
            const float besideRoom = size.x - panelWidth;
            const float besideScale = std::min(1.f, (besideRoom - Gap * 4) / HandleSize.x);
            if (_shape != Shape::Tall && besideScale >= SmallestHandleScale) {
                // Beside the panel at the right edge, left of it (under the column of switches).
                scale = besideScale;
                at.x = -panelWidth - HandleSize.x * scale / 2 - Gap * 2;
                at.y = HandleSize.y * scale / 2 + Gap * 2;
            } else {
                // Above the panel's right corner, shrunk into the gap between the switches and the panel.
                const float gap = size.y - panelHeight - (underBars + SwitchesHeight + Gap) - Gap * 2;
                scale = std::clamp(gap / HandleSize.y, SmallestHandleScale, 1.f);
                at = {-HandleSize.x * scale / 2 - Gap * 2, panelHeight + HandleSize.y * scale / 2 + Gap};
            }
        }
        handle->Anchor({1, 0}, at, HandleSize);
        SetScale(*PowerHandleButton, scale);
        const float handleLeft = -at.x + HandleSize.x * scale / 2 + Gap;  // from the right edge
        _handleCover = _shape != Shape::Tall && PowerHandleButton->activeSelf() ? std::clamp(handleLeft / size.x, 0.f, 1.f) : 0.f;
    }
    // Taken after the layout, which shows or hides the bars, the switches and the zoom button.
    _laidOutFor = CurrentInputs();
    _checkedAt = zt::GameObject::hierarchyVersion();
    ++_layoutCount;
}
