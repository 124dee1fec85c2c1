/*
 * Describes the running game as ordered JSON, read from the managers' shared instances. Capture
 * builds the full document section by section from the helpers; Snapshot records a smaller picture
 * of one moment and appends it to a shared list, which Capture includes and ClearSnapshots
 * empties. The bank, the plant, the train and similar parts are left out when their manager is
 * absent, while the tutorial part is then written with nulls and false, so a reader must allow for
 * both missing keys and null values.
 */
#include "sim/StateDump.h"

#include <cmath>

#include "analytics/AnalyticsSetting.h"
#include "boost/CarStation.h"
#include "boost/ElectricCircuit.h"
#include "boost/PowerBoostManager.h"
#include "boost/Train.h"
#include "boost/TrainAnimationTriggers.h"
#include "boost/TrainStation.h"
#include "boost/UIPowerTap.h"
#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "hazards/ReviveManager.h"
#include "hazards/Robbery.h"
#include "hazards/SubPole.h"
#include "hazards/Voltammeter.h"
#include "notifications/NotificationIcon.h"
#include "notifications/NotificationPool.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "tutorials/TutorialFlow.h"
#include "tutorials/UITutorial.h"
#include "ui/UIControlRoom.h"
#include "ui/UIHUDLamps.h"
#include "ui/UIManager.h"
#include "ui/UIUpgrade.h"
#include "ui/Settings.h"

namespace {

// Climbs from the object to its root and puts each parent's name in front: a Label under Shop
// under Canvas gives Canvas/Shop/Label.
std::string PathOf(const zt::GameObject& g) {
    std::string path = g.name;
    for (const zt::Transform* t = g.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

// A volume as the player reads it (0.8, not the float's 0.800000011920929).
double Hundredths(float v) { return std::round(static_cast<double>(v) * 100) / 100; }

nlohmann::ordered_json Preferences() {
    const char* intKeys[] = {StringKeys::FIRST_GAME, StringKeys::TIME_TRAVELER, StringKeys::TUTORIAL_PASSED_POWER_HANDLE,
                             StringKeys::TUTORIAL_PASSED_THIEVES, StringKeys::TUTORIAL_PASSED_UNLOCK_REGION,
                             StringKeys::TUTORIAL_PASSED_MIND_REGION, "station", "loop", "TestNumber"};
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // A key is written only if the store holds it, so a key that was never set can be told from
    // one set to 0. The two keys after the loop are apart because they are stored as a string and
    // a float and need the getter of their type.
    for (const char* key : intKeys)
        if (zt::Preferences::HasKey(key)) out[key] = zt::Preferences::GetInt(key);
    if (zt::Preferences::HasKey(StringKeys::LAST_SHUTDOWN_TIME))
        out[StringKeys::LAST_SHUTDOWN_TIME] = zt::Preferences::GetString(StringKeys::LAST_SHUTDOWN_TIME);
    if (zt::Preferences::HasKey(StringKeys::OFFLINE_LIMIT))
        out[StringKeys::OFFLINE_LIMIT] = zt::Preferences::GetFloat(StringKeys::OFFLINE_LIMIT);
    return out;
}

const char* PhaseName(TrainAnimationTriggers::Phase phase) {
    // Without a default label, a compiler that warns about unhandled enumerators can point out a
    // phase added later. The empty text after the switch is for a value outside the list.
    switch (phase) {
        case TrainAnimationTriggers::Phase::Standing: return "standing";
        case TrainAnimationTriggers::Phase::Paying: return "paying";
        case TrainAnimationTriggers::Phase::Leaving: return "leaving";
        case TrainAnimationTriggers::Phase::Travelling: return "travelling";
        case TrainAnimationTriggers::Phase::Entering: return "entering";
        case TrainAnimationTriggers::Phase::Arriving: return "arriving";
    }
    return "";
}

// The region number (1 to 4) of a station, or null.
nlohmann::ordered_json RegionOf(const TrainStation* station) {
    // StationID counts from 0, so an ID of 2 is written as 3. A default-constructed JSON value is
    // null.
    return station ? nlohmann::ordered_json(station->StationID + 1) : nlohmann::ordered_json();
}

// Takes the base type so that car stations and the train share these fields; Boost adds the
// train's own to the result.
nlohmann::ordered_json Building(const ChargedBuilding& b) {
    return {{"level", b.CurrentUpgradeLevel}, {"unlocked", b.Unlocked()}, {"income", b.CurrentIncome},
            {"nextCost", b.NextPrice()},      {"fill", b.Fill()},         {"chargeSeconds", b.ChargeFillTime()}};
}

// The boost, the circuit, the car stations, the train and the control room.
void Boost(nlohmann::ordered_json& j) {
    // Fills the object it is given instead of returning one. Capture passes the document itself
    // and Snapshot a scratch object from which it picks parts.
    if (auto* boost = PowerBoostManager::instance.get())
        j["powerBoost"] = {{"wholeExtraProduction", boost->GetWholeExtraProduction()},
                           {"baseExtra", boost->GetBaseExtra()},
                           {"extraPowerInCircuit", boost->ExtraPowerInCircuit()}};
    if (auto* circuit = ElectricCircuit::instance.get()) {
        auto name = [](const IBoostable* b) -> nlohmann::ordered_json {
            // The cast goes across from the interface to the component that implements it. It
            // gives null for an empty slot as well as for an object that is no component, and both
            // are written as null.
            auto* c = dynamic_cast<const zt::Component*>(b);
            return c ? nlohmann::ordered_json(c->gameObject().name) : nlohmann::ordered_json();
        };
        j["circuit"] = {{"carStation", name(circuit->CurrentBoostables[0])}, {"trainStation", name(circuit->CurrentBoostables[1])}};
    }
    if (auto* panel = UIUpgrade::instance.get()) {
        // An ordered_json object keeps its members in a vector, so this reference holds only until
        // another key is added to the same object. The array must be filled before that, and the
        // same goes for the other references into a document in these functions.
        auto& stations = j["carStations"] = nlohmann::ordered_json::array();
        // Numbers without a station are skipped, so a place in the array is not a region number:
        // with the second station missing, the third stands at index 1.
        for (int n = 1; n <= 4; ++n)
            if (const CarStation* s = panel->CarStationOf(n)) stations.push_back(Building(*s));
    }
    if (const Train* train = Train::instance.get()) {
        auto entry = Building(*train);
        entry["paid"] = train->ChargePaid();
        entry["station"] = RegionOf(train->CurrentStation);
        // A train without its triggers is still written, but has no phase and no line. The line
        // gives region numbers in the order in which ActiveStations holds them.
        if (const TrainAnimationTriggers* line = train->AnimationTriggers) {
            entry["phase"] = PhaseName(line->CurrentPhase());
            auto& order = entry["line"] = nlohmann::ordered_json::array();
            for (const TrainStation* station : line->ActiveStations) order.push_back(RegionOf(station));
        }
        j["train"] = entry;
    }
    if (auto* room = UIControlRoom::instance.get()) {
        // The room counts its regions from 0 and the dump from 1. Assigning through the missing
        // controlRoom key creates the object, so it needs no set-up.
        j["controlRoom"]["activeRegion"] = room->CurrentActiveRegion() + 1;
        auto& fires = j["controlRoom"]["regionsOnFire"] = nlohmann::ordered_json::array();
        for (bool f : room->RegionsOnFire) fires.push_back(f);
        if (room->_uiPowerTap) j["controlRoom"]["handleBlockedByFire"] = room->_uiPowerTap->CurrentRegionOnFire;
    }
}

// The thieves: whether they come, and each building they may rob with its security and its thief.
nlohmann::ordered_json Thieves(const std::vector<Substation*>& regions) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (const Robbery* thieves = Robbery::instance.get()) {
        out["armed"] = thieves->Armed();
        out["candidates"] = thieves->RobbableBuildings.size();
    }
    // Filled from the regions and not from the Robbery instance, so the buildings are listed even
    // when that is absent and armed and candidates are left out.
    auto& poles = out["robbables"] = nlohmann::ordered_json::array();
    for (const Substation* s : regions)
        for (const SubPole* p : s ? s->subPoles : std::vector<SubPole*>{})
            poles.push_back({{"name", p->gameObject().name},
                             {"secured", p->IsSecured},
                             {"beingRobbed", p->BeingRobbed()},
                             {"takes", p->TotalRobbedAmount()}});
    return out;
}

// The cable meters and the revive offer.
void CableLoad(nlohmann::ordered_json& j) {
    if (auto* panel = UIUpgrade::instance.get()) {
        // Created before the loop, so a panel without meters gives an empty array, while no panel
        // gives no key at all.
        auto& meters = j["voltammeters"] = nlohmann::ordered_json::array();
        for (const Voltammeter* v : panel->Voltammeters) {
            if (!v) continue;
            meters.push_back({{"region", v->ID},
                              {"level", v->UpgradeNum},
                              {"topLevel", v->FullPotential},
                              {"capacity", v->FullPowerPotential},
                              {"load", v->TotalCurrentWattInVoltammeter},
                              {"boostLoad", v->TemporaryExtraWatt()},
                              {"needle", v->HandleLerpValue},
                              {"repairPrice", v->RepairPrice()}});
        }
    }
    if (const ReviveManager* revive = ReviveManager::instance.get()) {
        const UIManager* ui = UIManager::instance.get();
        // The chain for panelShown stops at the first null, so a missing UI or panel is written as
        // false.
        j["revive"] = {{"offer", revive->MoneyNeededToRevive},
                       {"waiting", revive->OfferPending()},
                       {"panelShown", ui && ui->RevivePanel && ui->RevivePanel->activeSelf()}};
    }
}

// The tutorial on screen (or whose pictures fly), the control it waits for, those waiting their turn,
// when each tutorial opened and ended, and every tutorial key.
void Tutorials(nlohmann::ordered_json& j) {
    auto& t = j["tutorial"] = nlohmann::ordered_json::object();
    const UITutorial* panel = UITutorial::instance.get();
    const TutorialFlow* flow = TutorialFlow::instance.get();
    // Without a flow there is no current tutorial, which the next lines write as null.
    const auto current = flow ? flow->Current() : std::nullopt;
    t["current"] = current ? nlohmann::ordered_json(TutorialNameText(*current)) : nlohmann::ordered_json();
    t["panelShown"] = panel && panel->PanelShown();
    t["finishedTyping"] = panel && panel->FinishedTyping();
    t["target"] = panel && panel->CurrentTarget() ? nlohmann::ordered_json(panel->CurrentTarget()->name)
                                                  : nlohmann::ordered_json();
    // This array and the timeline are created before the flow is tested, so both are present,
    // though empty, without one.
    auto& waiting = t["waiting"] = nlohmann::ordered_json::array();
    if (flow)
        for (const auto& r : flow->Waiting()) waiting.push_back(TutorialNameText(r.name));
    auto& timeline = t["timeline"] = nlohmann::ordered_json::array();
    // The time stands under started or ended according to the mark, so a tutorial's start and its
    // end are separate entries. Times are rounded to hundredths: 12.3456 becomes 12.35.
    if (flow)
        for (const auto& m : flow->Timeline)
            timeline.push_back({{"tutorial", TutorialNameText(m.name)},
                                {m.started ? "started" : "ended", std::round(m.gameSeconds * 100) / 100}});
    auto& keys = t["keys"] = nlohmann::ordered_json::object();
    // A key that is not stored is written as null here, where Preferences leaves it out, so these
    // five are present in every full dump.
    for (const char* key : {StringKeys::FIRST_GAME, StringKeys::TUTORIAL_PASSED_POWER_HANDLE,
                            StringKeys::TUTORIAL_PASSED_THIEVES, StringKeys::TUTORIAL_PASSED_UNLOCK_REGION,
                            StringKeys::TUTORIAL_PASSED_MIND_REGION})
        keys[key] = zt::Preferences::HasKey(key) ? nlohmann::ordered_json(zt::Preferences::GetInt(key))
                                                 : nlohmann::ordered_json();
}

const char* PlaceName(IconPlace place) {
    switch (place) {
        case IconPlace::Hidden: return "hidden";
        case IconPlace::Waiting: return "waiting";
        case IconPlace::OverTarget: return "overTarget";
        case IconPlace::OnSwitch: return "onSwitch";
        case IconPlace::OffScreen: return "offScreen";
    }
    // Reached only by a value that is none of the listed places.
    return "?";
}

// The shown notification icons, each with where it stands on the screen (whole pixels from the bottom
// left) and, parked off-screen, where its arrow stands and the way it points (degrees counter-clockwise
// from the right); and the status lamps with the one lit now.
void NotificationsState(nlohmann::ordered_json& j) {
    zt::Scene::Main().PrepareToDraw();  // the arrows stand where a drawn frame shows them
    if (const NotificationPool* pool = NotificationPool::instance.get()) {
        auto& shown = j["notifications"] = nlohmann::ordered_json::array();
        for (const NotificationIcon* icon : pool->_notificationsIcons) {
            // Only hidden icons are passed over. A waiting icon is listed too, and its place and
            // pictureShown tell it from one on display.
            if (!icon || icon->Place() == IconPlace::Hidden) continue;
            // RegionNumber counts from 0, so 2 is written as 3; any negative number is written as
            // 0.
            nlohmann::ordered_json entry = {{"name", std::string(Notifications::NameOf(icon->Notification))},
                                            {"type", icon->Type == NotificationType::Warning ? "warning" : "emergency"},
                                            {"place", PlaceName(icon->Place())},
                                            {"region", icon->RegionNumber < 0 ? 0 : icon->RegionNumber + 1}};
            if (auto* rect = icon->Parent ? icon->Parent->gameObject().GetComponent<zt::RectTransform>() : nullptr) {
                const zt::Rect r = rect->ScreenRect();
                // The middle of the lower edge of the icon's parent: a rectangle at 100, 40 that
                // is 60 wide gives 130 and 40. Without a parent or its RectTransform the entry has
                // no screen key.
                entry["screen"] = {std::lround(r.x + r.w / 2), std::lround(r.y)};
            }
            entry["pictureShown"] = icon->gameObject().GetComponent<zt::Image>() &&
                                    icon->gameObject().GetComponent<zt::Image>()->enabled();
            if (icon->ArrowShown()) {
                const zt::Vec2 at = icon->ArrowScreenPosition();
                // A braced list becomes an object when all its elements are pairs that begin with
                // a string, and an array otherwise, so the two coordinates form an array. The
                // angle goes from radians to degrees: 1.5708 gives 90, straight up.
                entry["arrow"] = {{"screen", {std::lround(at.x), std::lround(at.y)}},
                                  {"degrees", std::lround(icon->ArrowAngle() * 180 / 3.14159265358979)}};
            }
            shown.push_back(entry);
        }
    }
    if (const UIHUDLamps* lamps = UIHUDLamps::instance.get()) {
        auto& out = j["statusLamps"];
        out["status"] = ColorStatusName(lamps->PlayerColorStatus());
        // A list, since each lamp is asked by itself and the answer can differ from the status
        // above or be that none is lit.
        auto& lit = out["lit"] = nlohmann::ordered_json::array();
        for (ColorStatus c : {ColorStatus::Green, ColorStatus::Yellow, ColorStatus::Red})
            if (lamps->Lit(c)) lit.push_back(ColorStatusName(c));
    }
}

}  // namespace

nlohmann::ordered_json StateDump::Capture() {
    // Keys keep the order in which they are added, so moving a section in this function moves it
    // in the dump.
    nlohmann::ordered_json j;
    zt::Scene& scene = zt::Scene::Main();
    j["scene"] = scene.name();
    j["gameSeconds"] = zt::Time::time();
    j["realSeconds"] = zt::Time::realtimeSinceStartup();
    if (Bank* bank = Bank::instance.get()) j["bank"] = {{"money", bank->CurrentTotal()}};
    if (auto* plant = ElectricityManagement::instance.get())
        j["powerPlant"] = {{"level", plant->CurrentUpgradeLevel},
                           {"production", plant->CurrentProduction()},
                           {"nextUpgradeCost", plant->NextUpgradeCost},
                           {"plusProduction", plant->PlusProduction}};
    if (auto* control = SubstationsControl::instance.get()) {
        j["totalIncome"] = control->TotalIncome;
        j["currentSubstationIndex"] = control->CurrentSubstationIndex;
        auto& regions = j["substations"] = nlohmann::ordered_json::array();
        for (Substation* s : control->Substations) {
            // Empty slots are skipped, so a region is to be found by its id and not by its place
            // in the array.
            if (!s) continue;
            regions.push_back({{"name", s->gameObject().name},
                               {"id", s->ID},
                               {"unlocked", s->Unlocked()},
                               {"inNetwork", s->InNetwork()},
                               {"full", s->HasFullFunctionality},
                               {"onFire", s->OnFire},
                               {"income", s->CurrentIncome()},
                               {"robbed", s->TotalRobbedAmount()}});
        }
        // Thieves needs the control's regions, so without a control this part is missing, and so
        // are the cable meters and the revive offer.
        j["thieves"] = Thieves(control->Substations);
        CableLoad(j);
    }
    Boost(j);
    Tutorials(j);
    NotificationsState(j);
    // True for a null value as well as for an array without entries, so the key first appears
    // after a snapshot was taken.
    if (!_snapshots.empty()) j["snapshots"] = _snapshots;
    j["preferences"] = Preferences();
    j["settings"] = {{"notation", Settings::NotationName(Settings::notation())},
                     {"fps", Settings::frameRate()},
                     {"effectsVolume", Hundredths(Settings::effectsVolume())},
                     {"ambienceVolume", Hundredths(Settings::ambienceVolume())},
                     {"muted", Settings::muted()},
                     {"analytics", AnalyticsSetting::Enabled()}};
    auto& buttons = j["buttons"] = nlohmann::ordered_json::object();
    for (zt::Button* b : scene.FindObjectsOfType<zt::Button>(true)) {
        // The two flags are independent, and a script's press clicks a button only if both are
        // true.
        nlohmann::ordered_json entry = {{"shown", b->gameObject().activeInHierarchy()}, {"interactable", b->interactable()}};
        if (zt::Text* label = b->label()) entry["label"] = label->text;
        // Keyed by path, so of two buttons with the same path the one found later replaces the
        // other. The texts below follow the same rule.
        buttons[PathOf(b->gameObject())] = entry;
    }
    auto& texts = j["texts"] = nlohmann::ordered_json::object();
    for (zt::Text* t : scene.FindObjectsOfType<zt::Text>(true))
        texts[PathOf(t->gameObject())] = {{"text", t->text}, {"shown", t->gameObject().activeInHierarchy()}};
    return j;
}

void StateDump::Snapshot(const std::string& label) {
    nlohmann::ordered_json j;
    j["label"] = label;
    j["gameSeconds"] = zt::Time::time();
    // Boost writes into this scratch object and three of its parts are copied, which leaves the
    // circuit and the control room out. Each part is tested first because Boost omits those whose
    // manager is absent.
    nlohmann::ordered_json boost;
    Boost(boost);
    for (const char* part : {"powerBoost", "carStations", "train"})
        if (boost.contains(part)) j[part] = boost[part];
    if (Bank* bank = Bank::instance.get()) j["money"] = bank->CurrentTotal();
    // The hazards of the moment: what burns, what the network earns, the dials and the revive offer.
    if (auto* control = SubstationsControl::instance.get()) {
        j["totalIncome"] = control->TotalIncome;
        auto& fires = j["onFire"] = nlohmann::ordered_json::array();
        // An empty slot is written as false and not skipped, so the flags match the control's
        // slots one to one, unlike the regions in Capture.
        for (const Substation* s : control->Substations) fires.push_back(s && s->OnFire);
    }
    // Runs whether or not there is a control, while Capture calls it only with one. The keys have
    // the same names as in the full dump, so the two can be compared.
    CableLoad(j);
    NotificationsState(j);
    // Appended and not keyed by label, so snapshots with the same label all stay, in the order
    // taken.
    _snapshots.push_back(std::move(j));
}

// ScriptRunner::Run calls this before its first step, so a dump after the run holds that run's
// snapshots alone.
void StateDump::ClearSnapshots() { _snapshots = nlohmann::ordered_json::array(); }
