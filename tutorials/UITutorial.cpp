#include "tutorials/UITutorial.h"

#include <algorithm>
#include <cctype>

#include "notifications/NotificationPool.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SingleInstance.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialFlow.h"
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
    Show(TutorialPanel, true);
    auto* catalogue = Tutorial::instance.get();
    auto found = catalogue ? catalogue->TutorialDictionary.find(tutorialName) : decltype(catalogue->TutorialDictionary.end()){};
    _currentMessage = catalogue && found != catalogue->TutorialDictionary.end() ? found->second : Tutorial::Message(tutorialName);
    _typed = 0;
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

void UITutorial::ReplaceTutorialPosition(TutorialName name) {
    using T = TutorialName;
    auto blockers = [this](int transparent, int solid) {
        if (transparent >= 0) Show(TransparentRaycastBlocker, transparent == 1);
        if (solid >= 0) Show(RaycastBlocker, solid == 1);
    };
    switch (name) {
        case T::PreIntro: case T::SecondIntro: case T::PowerPlant: blockers(1, -1); break;
        case T::Intro: case T::Alarms: case T::EPCCFlow: case T::TrainFlow: blockers(1, 1); break;
        case T::MainMenu: blockers(0, -1); CanStartNext = true; break;
        case T::LabFlow: blockers(-1, 1); break;
        case T::Voltammeter: blockers(1, 1); HideUpgradePanel(); break;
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
        case T::RegionsSwitchButton: blockers(1, 1); HideUpgradePanel(); break;
        case T::RegionsAlarm: blockers(1, 0); HideUpgradePanel(); break;
    }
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
void UITutorial::Update() {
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
        case TutorialName::Alarms:
            StopWriting();
            break;
        default: break;
    }
}
