#include "sim/StateDump.h"

#include <cmath>

#include "analytics/AnalyticsSetting.h"
#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "platform/Button.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "ui/Settings.h"

namespace {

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
    for (const char* key : intKeys)
        if (zt::Preferences::HasKey(key)) out[key] = zt::Preferences::GetInt(key);
    if (zt::Preferences::HasKey(StringKeys::LAST_SHUTDOWN_TIME))
        out[StringKeys::LAST_SHUTDOWN_TIME] = zt::Preferences::GetString(StringKeys::LAST_SHUTDOWN_TIME);
    if (zt::Preferences::HasKey(StringKeys::OFFLINE_LIMIT))
        out[StringKeys::OFFLINE_LIMIT] = zt::Preferences::GetFloat(StringKeys::OFFLINE_LIMIT);
    return out;
}

}  // namespace

nlohmann::ordered_json StateDump::Capture() {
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
            if (!s) continue;
            regions.push_back({{"name", s->gameObject().name},
                               {"id", s->ID},
                               {"unlocked", s->Unlocked()},
                               {"inNetwork", s->InNetwork()},
                               {"full", s->HasFullFunctionality},
                               {"onFire", s->OnFire},
                               {"income", s->CurrentIncome()}});
        }
    }
    j["preferences"] = Preferences();
    j["settings"] = {{"notation", Settings::NotationName(Settings::notation())},
                     {"fps", Settings::frameRate()},
                     {"effectsVolume", Hundredths(Settings::effectsVolume())},
                     {"ambienceVolume", Hundredths(Settings::ambienceVolume())},
                     {"muted", Settings::muted()},
                     {"analytics", AnalyticsSetting::Enabled()}};
    auto& buttons = j["buttons"] = nlohmann::ordered_json::object();
    for (zt::Button* b : scene.FindObjectsOfType<zt::Button>(true)) {
        nlohmann::ordered_json entry = {{"shown", b->gameObject().activeInHierarchy()}, {"interactable", b->interactable()}};
        if (zt::Text* label = b->label()) entry["label"] = label->text;
        buttons[PathOf(b->gameObject())] = entry;
    }
    auto& texts = j["texts"] = nlohmann::ordered_json::object();
    for (zt::Text* t : scene.FindObjectsOfType<zt::Text>(true))
        texts[PathOf(t->gameObject())] = {{"text", t->text}, {"shown", t->gameObject().activeInHierarchy()}};
    return j;
}
