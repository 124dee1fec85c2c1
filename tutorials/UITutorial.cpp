#include "tutorials/UITutorial.h"

#include <algorithm>
#include <cctype>

#include "economy/ElectricityManagement.h"
#include "notifications/NotificationPool.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/SingleInstance.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "tutorials/FixOnSprite.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialFlow.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIManager.h"
#include "ui/UIUpgrade.h"

using zt::GameObject;

namespace {
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void HideUpgradePanel() {
    if (auto* hud = UIManager::instance.get()) Show(hud->UpgradePanel, false);
}

// The end of the UTF-8 character that starts at `at`.
std::size_t NextCharacterEnd(const std::string& s, std::size_t at) {
    std::size_t end = at + 1;
    while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
    return end;
}
}  // namespace

void UITutorial::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    CanStartNext = true;
    zt::Button::Clicked.Add(this, &UITutorial::OnButtonClicked);
}

void UITutorial::OnDestroy() { zt::Button::Clicked.Remove(this, &UITutorial::OnButtonClicked); }

bool UITutorial::PanelShown() const { return TutorialPanel && TutorialPanel->activeSelf(); }

bool UITutorial::WaitsForTap() const {
    return PanelShown() && FinishedTyping() && TutorialPanelButton && TutorialPanelButton->interactable();
}

void UITutorial::OpenTutorialPanel(TutorialName tutorialName, bool hasDelay) {
    StopWriting();
    // The upgrade and laboratory panels close for the message; the settings, above everything, stay.
    if (auto* hud = UIManager::instance.get()) {
        Show(hud->UpgradePanel, false);
        hud->CloseLabratoryPanel();
    }
    if (auto* pool = NotificationPool::instance.get()) pool->CloseAllPanels();
    CanStartNext = false;
    if (hasDelay) {
        _opening = StartCoroutine(OpenTutorialPanelWithDelay(tutorialName));
        return;
    }
    if (auto* flow = TutorialFlow::instance.get()) flow->OnTutorialStarted(tutorialName);
    CanStartNext = false;
    ReplaceTutorialPosition(tutorialName);
    _currentTutorial = tutorialName;
    ShowMessage(tutorialName);
}

zt::Routine UITutorial::OpenTutorialPanelWithDelay(TutorialName tutorialName) {
    co_await zt::WaitForSecondsRealtime{TutorialDelaySeconds};
    _opening = 0;
    if (auto* flow = TutorialFlow::instance.get()) flow->OnTutorialStarted(tutorialName);
    _currentTutorial = tutorialName;
    ReplaceTutorialPosition(tutorialName);
    ShowMessage(tutorialName);
}

void UITutorial::ShowMessage(TutorialName tutorialName) {
    FitToScreen();
    Show(TutorialPanel, true);
    auto* catalogue = Tutorial::instance.get();
    auto found = catalogue ? catalogue->TutorialDictionary.find(tutorialName) : decltype(catalogue->TutorialDictionary.end()){};
    _currentMessage = catalogue && found != catalogue->TutorialDictionary.end() ? found->second : Tutorial::Message(tutorialName);
    _typed = 0;
    if (TutorialText) TutorialText->fontSize = MessageFontFor(_currentMessage);
    ShowTyped();
    SetOnClick();
    _typing = StartCoroutine(TypeTutorialMessage());
    // A message whose control is already waiting ends with the tap on that control, not on the message.
    if (TutorialPanelButton) TutorialPanelButton->SetInteractable(!_currentTarget);
}

void UITutorial::StopMessageRoutines() {
    StopCoroutine(_typing);
    StopCoroutine(_opening);
    _typing = _opening = 0;
}

void UITutorial::StopWriting() {
    StopMessageRoutines();
    Show(TutorialPanel, false);
    _currentMessage.clear();
    _typed = 0;
    ShowTyped();
}

void UITutorial::ShowTyped() {
    if (TutorialText) TutorialText->text = _currentMessage.substr(0, _typed);
}

void UITutorial::SetOnClick() {
    if (!TutorialPanelButton) return;
    TutorialPanelButton->onClick.RemoveAllListeners();
    TutorialPanelButton->onClick.AddListener([this] { OnTutorialPanelClicked(); });
}

// One character at a time, a real-time pause after each; the game's pace does not change the reading.
zt::Routine UITutorial::TypeTutorialMessage() {
    while (_typed < _currentMessage.size()) {
        const size_t start = _typed;
        _typed = NextCharacterEnd(_currentMessage, _typed);
        ShowTyped();
        // A soft tick for each letter; spaces and line breaks pass in silence, as on a typewriter.
        if (!std::isspace(static_cast<unsigned char>(_currentMessage[start]))) zt::Audio::Play(zt::SoundCue::TutorialTyping);
        co_await zt::WaitForSecondsRealtime{normalSpeed};
    }
}

void UITutorial::OnTutorialPanelClicked() {
    if (!FinishedTyping()) {
        StopCoroutine(_typing);
        _typing = 0;
        _typed = _currentMessage.size();
        ShowTyped();
        return;
    }
    const TutorialName ended = _currentTutorial;
    StopWriting();
    if (auto* flow = TutorialFlow::instance.get()) flow->OnTutorialEnded(ended);
    CanStartNext = true;
}

UITutorial::Placement UITutorial::PlacementOf(TutorialName name) {
    using T = TutorialName;
    switch (name) {
        case T::MainMenu: return {GuideSide::Left, WindowPlace::BesideTarget};
        case T::LabFlow: return {GuideSide::Left, WindowPlace::High};
        case T::BoostButton: return {GuideSide::Left, WindowPlace::Raised};
        case T::TrainFlow: return {GuideSide::Left, WindowPlace::Low};
        case T::GameStatus: return {GuideSide::Exception, WindowPlace::Low};
        default: return {GuideSide::Right, WindowPlace::Low};
    }
}

void UITutorial::moveCharacter(const zt::RectTransform* marker) {
    if (!CharacterRectTransform || !marker) return;
    CharacterRectTransform->anchorMin = marker->anchorMin;
    CharacterRectTransform->anchorMax = marker->anchorMax;
    CharacterRectTransform->pivot = marker->pivot;
    CharacterRectTransform->anchoredPosition = marker->anchoredPosition;
    const std::string& facing = marker == CharRightPosition ? GuideFacingLeft : GuideFacingRight;
    if (auto* picture = CharacterRectTransform->gameObject().GetComponent<zt::Image>(); picture && !facing.empty())
        picture->sprite = facing;
    // The message leaves room on the side the guide leans in from; one standing in the middle, above
    // the window, leaves it the whole width.
    auto* text = TutorialText ? TutorialText->gameObject().GetComponent<zt::RectTransform>() : nullptr;
    if (!text) return;
    const bool middle = marker == CharExceptionPosition, left = marker == CharLeftPosition;
    const float l = !middle && left ? TextInsetBesideGuide : TextInset;
    const float r = !middle && !left ? TextInsetBesideGuide : TextInset;
    text->anchoredPosition.x = (l - r) / 2;
    text->sizeDelta.x = -(l + r);
}

float UITutorial::GuideOverhang() const {
    const zt::RectTransform* guide = CharacterRectTransform;
    if (!guide) return 0;
    return std::max(0.f, guide->anchoredPosition.y + guide->sizeDelta.y * (1 - guide->pivot.y));
}

UITutorial::FreeRoom UITutorial::HighFreeRoom(zt::Vec2 size) const {
    FreeRoom room{size.y, ScreenMargin, size.x - ScreenMargin};
    std::vector<zt::Rect> columns;
    for (const zt::RectTransform* row : KeepClearAbove) {
        if (!row || !row->gameObject().activeInHierarchy()) continue;
        const zt::Rect r = row->CanvasRect();
        if (r.h > r.w)
            columns.push_back(r);
        else
            room.top = std::min(room.top, r.y);
    }
    // A column that reaches down beside the window narrows it, or lowers it when too little would be left.
    for (const zt::Rect& c : columns) {
        if (c.y >= room.top) continue;
        const bool atLeft = c.x + c.w / 2 < size.x / 2;
        const float left = atLeft ? std::max(room.left, c.x + c.w + HighWindowGap) : room.left;
        const float right = atLeft ? room.right : std::min(room.right, c.x - HighWindowGap);
        if (right - left >= SmallestBesideWidth) {
            room.left = left;
            room.right = right;
        } else {
            room.top = std::min(room.top, c.y);
        }
    }
    return room;
}

void UITutorial::ReplaceTutorialPosition(TutorialName name) {
    using T = TutorialName;
    const Placement place = PlacementOf(name);
    moveCharacter(place.side == GuideSide::Left    ? CharLeftPosition
                  : place.side == GuideSide::Right ? CharRightPosition
                                                   : CharExceptionPosition);
    // The window lines up with the control waiting to be tapped as the message opens.
    _placedBeside = place.window == WindowPlace::BesideTarget ? _currentTarget : nullptr;
    auto blockers = [this](int transparent, int solid) {
        if (transparent >= 0) Show(TransparentRaycastBlocker, transparent == 1);
        if (solid >= 0) Show(RaycastBlocker, solid == 1);
    };
    switch (name) {
        case T::PreIntro: case T::SecondIntro: case T::PowerPlant: blockers(1, -1); break;
        case T::Intro: blockers(1, 1); ShowPictures(PowerPlantBuildingsOnHUD); break;
        case T::Alarms: blockers(1, 1); ShowAlarm(); break;
        case T::EPCCFlow: blockers(1, 1); ShowPictures(CarStationBuildingOnHUD); break;
        case T::TrainFlow: blockers(1, 1); ShowPictures(TrainStationBuildingOnHUD); break;
        case T::MainMenu: blockers(0, -1); CanStartNext = true; break;
        case T::LabFlow: blockers(-1, 1); break;
        case T::Voltammeter: blockers(1, 1); HideUpgradePanel(); ShowPictures(VoltammeterBuildingsOnHUD); break;
        case T::GameStatus:
            blockers(1, 1);
            BringFrontTargetGraphic(HUDLamps);
            HideUpgradePanel();
            break;
        case T::BoostButton: HideUpgradePanel(); break;
        case T::Thieves:
            blockers(1, 1);
            if (TransparentRaycastBlocker) TransparentRaycastBlocker->transform().SetAsLastSibling();
            HideUpgradePanel();
            Show(ThiefCar, true);
            break;
        case T::RegionsSwitchButton:
            blockers(1, 1);
            HideUpgradePanel();
            // The switch of the region waiting for the player stands out above the dimmed screen.
            BringFrontTargetGraphic(NextRegionSwitch);
            break;
        case T::RegionsAlarm: blockers(1, 0); HideUpgradePanel(); break;
    }
}

void UITutorial::ShowPictures(const std::vector<GameObject*>& pictures) {
    for (GameObject* p : pictures) Show(p, true);
}

// The power plant's picture comes back on the HUD with the price of its next level, which the money now
// pays, and the alarm icon on it.
void UITutorial::ShowAlarm() {
    GameObject* plant = PowerPlantBuildingsOnHUD.empty() ? nullptr : PowerPlantBuildingsOnHUD.front();
    if (plant) {
        if (auto* picture = plant->GetComponent<FixOnSprite>()) picture->ReturnToHud();
        Show(plant, true);
        if (plant->transform().childCount() > 0) plant->transform().GetChild(0)->gameObject().SetActive(true);
    }
    if (AlarmFigure)
        if (auto* power = ElectricityManagement::instance.get())
            AlarmFigure->text = AbbrevationUtility::AbbreviateNumber(power->NextUpgradeCost);
    if (auto* flow = TutorialFlow::instance.get(); flow && flow->TutorialAlarmIconAsset)
        Show(&flow->TutorialAlarmIconAsset->gameObject(), true);
}

void UITutorial::AcceptTutorialTargetGraphic(GameObject* target, bool hasDelay) {
    if (!target) return;
    if (hasDelay) {
        StartCoroutine(AcceptTutorialTargetGraphicWithDelay(target));
        return;
    }
    // One control is pointed at at a time: one still waiting goes home first.
    if (_currentTarget && _currentTarget != target) ReleaseTarget();
    if (!target->activeInHierarchy()) target->SetActive(true);
    if (TutorialPanelButton) TutorialPanelButton->SetInteractable(false);
    Show(RaycastBlocker, true);
    _currentTarget = target;
    BringFrontTargetGraphic(target);
    KeepTargetPressable();
}

void UITutorial::KeepTargetPressable() {
    auto* button = _currentTarget ? _currentTarget->GetComponent<zt::Button>() : nullptr;
    if (!button || button->interactable()) return;
    button->SetInteractable(true);
    _madePressable = button;
}

void UITutorial::ReleaseTarget() {
    if (!_currentTarget) return;
    BringBackTargetGraphic(_currentTarget);
    if (zt::Button* held = _madePressable.get(); held && &held->gameObject() == _currentTarget) held->SetInteractable(false);
    _madePressable.Reset();
    _currentTarget = nullptr;
}

zt::Routine UITutorial::AcceptTutorialTargetGraphicWithDelay(GameObject* target) {
    co_await zt::WaitForSeconds{TargetDelaySeconds};
    // The control comes with the message asked for beside it, never before it: tapped earlier, it would
    // leave that message with nothing to point at.
    while (_opening || (TutorialFlow::instance && TutorialFlow::instance->StepWaiting())) co_await zt::NextFrame{};
    AcceptTutorialTargetGraphic(target, false);
}

bool UITutorial::IsLifted(const GameObject* graphic) const { return graphic && _lifted.count(const_cast<GameObject*>(graphic)) > 0; }

// A lifted graphic stays where it is, in its own panel, and moves with it; it is only drawn (and
// touched) above the rest: it becomes a canvas of its own, drawn after the main one. Lifting one already
// up changes nothing, and each goes back to how it was drawn before, however many are up.
void UITutorial::BringFrontTargetGraphic(GameObject* graphic) {
    if (!graphic || _lifted.count(graphic)) return;
    Lifted record;
    auto* layer = graphic->GetComponent<zt::Canvas>();
    if (!layer) {
        layer = &graphic->AddComponent<zt::Canvas>();
        layer->SetEnabled(false);
    }
    record.wasEnabled = layer->enabled();
    record.sortingOrder = layer->sortingOrder;
    _lifted[graphic] = record;
    if (const auto* root = CanvasRoot ? CanvasRoot->gameObject().GetComponent<zt::Canvas>() : nullptr)
        layer->referenceResolution = root->referenceResolution;
    layer->sortingOrder = LiftedSortingOrder;
    layer->SetEnabled(true);
}

void UITutorial::BringBackTargetGraphic(GameObject* graphic) {
    auto lifted = graphic ? _lifted.find(graphic) : _lifted.end();
    if (lifted == _lifted.end()) return;
    if (auto* layer = graphic->GetComponent<zt::Canvas>()) {
        layer->sortingOrder = lifted->second.sortingOrder;
        layer->SetEnabled(lifted->second.wasEnabled);
    }
    _lifted.erase(lifted);
}

void UITutorial::Close() {
    StopAllCoroutines();
    StopWriting();
    ReleaseTarget();
    while (!_lifted.empty()) BringBackTargetGraphic(_lifted.begin()->first);
    Show(RaycastBlocker, false);
    Show(TransparentRaycastBlocker, false);
    CanStartNext = true;
}

void UITutorial::ProceedAfterPowerPlantNotification() {
    if (auto* flow = TutorialFlow::instance.get()) flow->StartTutorial(TutorialName::EPCCFlow, true);
    Show(RaycastBlocker, false);
}

// A target without a button of its own is taken at the pointer's press on it; one with a button is
// taken when that button is clicked, by whatever route (OnButtonClicked).
bool UITutorial::WindowOrPicturesShown() const {
    if (_shownAt == zt::GameObject::hierarchyVersion()) return _shown;
    _shownAt = zt::GameObject::hierarchyVersion();
    _shown = TutorialPanel && TutorialPanel->activeInHierarchy();
    if (!_shown && PictureRow && PictureRow->gameObject().activeInHierarchy())
        for (const zt::Transform* picture : PictureRow->transform().children())
            if (picture->gameObject().activeSelf()) _shown = true;
    return _shown;
}

void UITutorial::FitToScreen() {
    const auto* canvas = CanvasRoot ? CanvasRoot->gameObject().GetComponent<zt::Canvas>() : nullptr;
    if (!canvas || !TutorialWindow) return;
    _fittedInFrame = zt::Time::frameCount();
    const zt::Vec2 size = canvas->CanvasSize();
    const bool wide = size.x > size.y;
    zt::Vec2 position = wide ? WideWindowPosition : UprightWindowPosition;
    const zt::Vec2 windowSize = wide ? WideWindowSize : UprightWindowSize;
    float width = std::min(windowSize.x, size.x - 2 * ScreenMargin);
    const WindowPlace place = PlacementOf(_currentTutorial).window;
    if (place == WindowPlace::Raised) position.y += wide ? WideBoostRaise : UprightBoostRaise;
    if (place == WindowPlace::High || place == WindowPlace::BesideTarget) {
        // Under the HUD rows with the guide's head clear of them, beside a column of them, but never off
        // the screen's bottom.
        const FreeRoom room = HighFreeRoom(size);
        const float top = room.top - HighWindowGap - GuideOverhang();
        position.y = std::max(top - windowSize.y / 2, windowSize.y / 2 + ScreenMargin);
        width = std::min(windowSize.x, room.right - room.left);
        float centre = (room.left + room.right) / 2;
        const auto* target = _placedBeside ? _placedBeside->GetComponent<zt::RectTransform>() : nullptr;
        if (place == WindowPlace::BesideTarget && target && _placedBeside->activeInHierarchy()) {
            // The window's right edge lines up with the control's, and the window stays in its room.
            const zt::Rect at = target->CanvasRect();
            centre = std::clamp(at.x + at.w - width / 2, room.left + width / 2,
                                std::max(room.left + width / 2, room.right - width / 2));
        }
        position.x = centre - size.x / 2;
    }
    TutorialWindow->anchoredPosition = position;
    TutorialWindow->sizeDelta = {width, windowSize.y};
    // The pictures keep to just above the window's top.
    if (PictureRow) {
        const float uprightTop = UprightWindowPosition.y + UprightWindowSize.y / 2;
        PictureRow->anchoredPosition.y = position.y + windowSize.y / 2 - uprightTop;
    }
}

// Lines of about 0.52 em per character, 1.25 em high; paragraphs start on new lines.
float UITutorial::MessageFontFor(const std::string& message) const {
    auto* rt = TutorialText ? TutorialText->gameObject().GetComponent<zt::RectTransform>() : nullptr;
    if (!rt) return MessageFontSize;
    const zt::Rect box = rt->CanvasRect();
    std::vector<std::size_t> paragraphs{0};
    for (std::size_t i = 0; i < message.size(); ++i) {
        const auto c = static_cast<unsigned char>(message[i]);
        if (c == '\n') paragraphs.push_back(0);
        else if ((c & 0xC0) != 0x80) ++paragraphs.back();
    }
    for (float font = MessageFontSize; font > SmallestMessageFontSize; font -= 2) {
        const std::size_t perLine = std::max<std::size_t>(1, static_cast<std::size_t>(box.w / (0.52f * font)));
        std::size_t lines = 0;
        for (std::size_t n : paragraphs) lines += std::max<std::size_t>(1, (n + perLine - 1) / perLine);
        if (static_cast<float>(lines) * 1.25f * font <= box.h) return font;
    }
    return SmallestMessageFontSize;
}

void UITutorial::OnWillRender() {
    if (_fittedInFrame != zt::Time::frameCount() && WindowOrPicturesShown()) FitToScreen();
}

void UITutorial::Update() {
    if (WindowOrPicturesShown()) FitToScreen();
    if (TapCue && TapCue->activeSelf() != WaitsForTap()) TapCue->SetActive(WaitsForTap());
    if (!_currentTarget) return;
    if (_currentTarget->GetComponent<zt::Button>()) {
        // The game may hold the button back meanwhile (the power plant's upgrade follows the money).
        KeepTargetPressable();
        return;
    }
    const zt::Input::Pointer pointer = zt::Input::primary();
    if (!pointer.pressed) return;
    const auto hits = zt::EventSystem::RaycastAll(pointer.position);
    if (std::find(hits.begin(), hits.end(), _currentTarget) == hits.end()) return;
    ProceedAfterTargetClicked(_currentTarget);
}

void UITutorial::OnButtonClicked(zt::Button& button) {
    if (_proceeding || !_currentTarget || &button.gameObject() != _currentTarget) return;
    ProceedAfterTargetClicked(_currentTarget);
}

void UITutorial::ProceedAfterTargetClicked(GameObject* target) {
    _proceeding = true;
    ReleaseTarget();
    Show(RaycastBlocker, false);
    if (_currentTutorial == TutorialName::LabFlow || _currentTutorial == TutorialName::Alarms ||
        _currentTutorial == TutorialName::BoostButton) {
        CanStartNext = true;
    }
    CheckForNextTutorial(target);
    zt::Time::SetTimeScale(1);
    _proceeding = false;
    if (auto* flow = TutorialFlow::instance.get()) flow->OnTargetTapped(target);
}

void UITutorial::CheckForNextTutorial(GameObject* tapped) {
    auto* flow = TutorialFlow::instance.get();
    if (!flow) return;
    auto* hud = UIManager::instance.get();
    auto* upgrades = UIUpgrade::instance.get();
    GameObject* plantUpgrade = upgrades && upgrades->PowerPlantUpgradeBtn ? &upgrades->PowerPlantUpgradeBtn->gameObject() : nullptr;
    switch (_currentTutorial) {
        case TutorialName::PowerPlant: break;  // the start button's own click asks for what follows
        case TutorialName::MainMenu:
            if (hud && tapped == hud->UpgradeBtn) {
                StopWriting();
                flow->OnTutorialEnded(TutorialName::MainMenu);
            } else if (tapped == plantUpgrade) {
                StopWriting();
                if (hud) Show(hud->UpgradePanel, false);
                Show(RaycastBlocker, false);
                flow->StartTutorial(TutorialName::LabFlow, true);
                if (hud) StartCoroutine(AcceptTutorialTargetGraphicWithDelay(hud->LabratoryBtn));
            }
            break;
        case TutorialName::LabFlow:
        case TutorialName::BoostButton:
            StopWriting();
            flow->OnTutorialEnded(_currentTutorial);
            CanStartNext = true;
            break;
        case TutorialName::Alarms: {
            StopWriting();
            GameObject* icon = flow->TutorialAlarmIconAsset ? &flow->TutorialAlarmIconAsset->gameObject() : nullptr;
            if (icon && tapped == icon) {
                // The alarm opens what it warns of: the power plant's upgrade, whose button comes next.
                Show(icon, false);
                if (!PowerPlantBuildingsOnHUD.empty()) Show(PowerPlantBuildingsOnHUD.front(), false);
                Show(PowerPlantNotificationPanel, true);
                if (PowerPlantNotificationButton) {
                    CanStartNext = false;
                    AcceptTutorialTargetGraphic(PowerPlantNotificationButton, false);
                } else {
                    ProceedAfterPowerPlantNotification();
                }
            } else if (tapped == PowerPlantNotificationButton) {
                Show(PowerPlantNotificationPanel, false);
                ProceedAfterPowerPlantNotification();
            }
            break;
        }
        default: break;
    }
}
