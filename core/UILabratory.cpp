/*
 * Drives the laboratory panel: its texts and fill bars, and the two purchases made there. Prices
 * and levels live in Labratory, money in Bank and the offline limit in OfflineManager; this class
 * checks, charges and then updates the texts. A time jump also passes through SaveSystem: the
 * record is saved as if the jump were already paid for, then the live game is charged and
 * restarted. TimeTravelPrice must succeed before AdvanceTimeTravelLevel is called, since the
 * latter uses the laboratory unchecked.
 */
#include "core/UILabratory.h"

#include "platform/SingleInstance.h"
#include <charconv>

#include "core/Labratory.h"
#include "core/OfflineManager.h"
#include "core/PlayerData.h"
#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIManager.h"

namespace {
// Without a bank the balance counts as 0, so a positive price is refused before Bank::instance is
// used to charge it.
double Money() { return Bank::instance ? Bank::instance->CurrentTotal() : 0; }

// A level outside the table leaves the text as it was.
void WritePrice(zt::Text* text, const std::vector<double>& table, int level) {
    if (text && level >= 0 && level < static_cast<int>(table.size()))
        text->text = AbbrevationUtility::AbbreviateNumber(table[level]);
}

// The limit in whole or fractional minutes, as the number's shortest text: 1980 s gives "33 mins".
std::string Minutes(float seconds) {
    // to_chars writes no terminating zero, so the string is cut at end; a failed conversion leaves
    // just the suffix.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds / 60.f);
    return std::string(buffer, ec == std::errc() ? end : buffer) + UILabratory::MinutesSuffix;
}
}  // namespace

void UILabratory::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    Lab__ = Labratory::instance.get();
    RefreshTexts();
}

// The panel is first shown long after its creation; by then a restore may have bought levels.
void UILabratory::Start() { RefreshTexts(); }

Labratory* UILabratory::Lab() {
    // Looked up again while still null, because the laboratory may wake after this panel.
    if (!Lab__) Lab__ = Labratory::instance.get();
    return Lab__;
}

void UILabratory::RefreshTexts() {
    Labratory* lab = Lab();
    if (!lab) return;
    WritePrice(TEXT_OfflineModeCost, lab->OfflineEarningsMoneyToBuy, lab->CurrentOfflineModeEarningLevel);
    WritePrice(TEXT_TimeTravelCost, lab->TimeTravelMoneyToBuy, lab->CurrentTimeTravelLevel);
    if (auto* offline = OfflineManager::instance.get(); offline && TEXT_OfflineTimeLimit)
        TEXT_OfflineTimeLimit->text = Minutes(offline->OfflineLimitSeconds);
    const auto opensAt = [](zt::Text* text, double production) {
        if (text) text->text = "Opens at " + AbbrevationUtility::AbbreviateNumber(production) + " production";
    };
    opensAt(TEXT_OfflineModeProductionNeeded, lab->BaseProductionForOfflineModeEarning);
    opensAt(TEXT_TimeTravelProductionNeeded, lab->BaseProductionForTimeTravel);
}

void UILabratory::SetLabsPanelOpen(bool value) {
    Labratory* lab = Lab();
    auto* plant = ElectricityManagement::instance.get();
    if (lab && plant) {
        // A production of 50 against a needed 200 fills a bar to 0.25. The bars are worked out
        // only in this call, so they do not follow production while the panel stays open.
        const auto production = static_cast<float>(plant->CurrentProduction());
        if (FillImage_OfflineMode)
            FillImage_OfflineMode->SetFillAmount(production / static_cast<float>(lab->BaseProductionForOfflineModeEarning));
        if (FillImage_TimeTravel)
            FillImage_TimeTravel->SetFillAmount(production / static_cast<float>(lab->BaseProductionForTimeTravel));
    }
    _labsPanelOpen = value;
}

// Past the table's end nothing is left to buy (the restore may ask for more levels than it holds).
void UILabratory::OfflineEarningsBtn() {
    Labratory* lab = Lab();
    if (!lab) return;
    const auto& table = lab->OfflineEarningsMoneyToBuy;
    // The level before the purchase; the test against the table's end below relies on it after the
    // laboratory's own level has moved on.
    const int level = lab->CurrentOfflineModeEarningLevel;
    const auto price = lab->NextOfflineModeEarningPrice();
    // No price means nothing is left to buy; money equal to the price is enough.
    if (!price || Money() < *price) return;
    Bank::instance->TakeFromBank(*price);
    if (auto* offline = OfflineManager::instance.get()) {
        // A limit of 1800 s becomes 1980 s, shown as "33 mins".
        offline->OfflineLimitSeconds += OfflineSecondsPerPurchase;
        if (TEXT_OfflineTimeLimit) TEXT_OfflineTimeLimit->text = Minutes(offline->OfflineLimitSeconds);
    }
    const int last = static_cast<int>(table.size()) - 1;
    if (level < Labratory::MaxOfflineModeEarningLevel) lab->CurrentOfflineModeEarningLevel = level + 1;
    // With five prices last is 4: buying at level 3 shows the price at index 4, and buying at
    // level 4 takes the last one and hides the button.
    if (level < last)
        WritePrice(TEXT_OfflineModeCost, table, lab->CurrentOfflineModeEarningLevel);
    else if (BTN_OfflineModeEarnings)
        BTN_OfflineModeEarnings->gameObject().SetActive(false);
}

bool UILabratory::CanTimeTravel() const {
    return !_timeJumpUnderway && zt::Preferences::GetInt(StringKeys::FIRST_GAME) != 1;
}

// Gives true only when a next level exists and the money covers it. price is also filled in when
// the money falls short, so callers must go by the return value.
bool UILabratory::TimeTravelPrice(double& price) {
    Labratory* lab = Lab();
    if (!lab) return false;
    const auto next = lab->NextTimeTravelPrice();
    if (!next) return false;
    price = *next;
    return Money() >= price;
}

void UILabratory::AdvanceTimeTravelLevel() {
    Labratory* lab = Lab();
    const int last = static_cast<int>(lab->TimeTravelMoneyToBuy.size()) - 1;
    // The post-increment keeps the level just paid for. With three prices, level 1 moves to 2 and
    // shows the price at index 2; level 2 moves to 3 and hides the button.
    const int level = lab->CurrentTimeTravelLevel++;
    if (level < last)
        WritePrice(TEXT_TimeTravelCost, lab->TimeTravelMoneyToBuy, lab->CurrentTimeTravelLevel);
    else if (BTN_TimeTravel)
        BTN_TimeTravel->gameObject().SetActive(false);
}

// The save is written with the purchase already in it (money after the price, the level after the
// jump) before anything is charged, so that a save that fails calls the whole jump off.
void UILabratory::TimeTravelBtn() {
    double price = 0;
    if (!CanTimeTravel() || !TimeTravelPrice(price)) return;
    auto* offline = OfflineManager::instance.get();
    auto* record = PlayerData::instance.get();
    // A copy, so the live game stays as it is if the save fails. With 500 in the record, a price
    // of 200 and level 2, the saved record holds 300 and level 3.
    Data data = record ? record->GetData() : Data{};
    data.TotalSavedMoney -= price;
    data.TimeTravelUpgradeNumber = Lab()->CurrentTimeTravelLevel + 1;
    // Set before the save, so that the mark is already among the preferences when SaveOnShutDown
    // makes them durable.
    zt::Preferences::SetInt(StringKeys::TIME_TRAVELER, 1);
    if (!record || !SaveSystem::SaveOnShutDown(data, offline ? offline->OfflineLimitSeconds : 0)) {
        // Takes the mark back, or a jump that was never paid for would still wait to be credited.
        zt::Preferences::SetInt(StringKeys::TIME_TRAVELER, 0);
        zt::Log::Error("The time jump was called off: the game could not be saved");
        if (TEXT_TimeTravelMessage) {
            TEXT_TimeTravelMessage->text = SaveFailedMessage;
            TEXT_TimeTravelMessage->gameObject().SetActive(true);
        }
        return;
    }
    // From here CanTimeTravel refuses, so a second press before the restart cannot charge twice,
    // even when no button is assigned.
    _timeJumpUnderway = true;
    if (BTN_TimeTravel) BTN_TimeTravel->SetInteractable(false);
    Bank::instance->TakeFromBank(price);
    AdvanceTimeTravelLevel();
    if (auto* ui = UIManager::instance.get()) ui->Restart();
}

// Charges for one level and advances it, like the button, but writes no save, sets no mark and
// does not ask CanTimeTravel. If the money does not cover the price, nothing happens.
void UILabratory::TimeTravelBtnOnLoad() {
    double price = 0;
    if (!TimeTravelPrice(price)) return;
    Bank::instance->TakeFromBank(price);
    AdvanceTimeTravelLevel();
}
