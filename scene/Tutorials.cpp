#include <algorithm>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "boost/CarStation.h"
#include "boost/TrainStation.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "scene/Builders.h"
#include "scene/UiKit.h"
#include "scene/WorldParts.h"
#include "tutorials/CreatingHudTutorial.h"
#include "tutorials/FirstGame.h"
#include "tutorials/FixOnSprite.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialFlow.h"
#include "tutorials/TutorialHighlight.h"
#include "tutorials/UITutorial.h"
#include "ui/UIHudLayout.h"

using namespace UiKit;
using zt::Color;
using zt::GameObject;
using zt::Vec2;

namespace {
// The speech window sits low, above the thumb's reach of the HUD buttons; canvas units of 1080 x 1920.
constexpr Vec2 WindowPosition{0, 330};
constexpr Vec2 WindowSize{1000, 460};
constexpr float MessageFont = 44;
constexpr Vec2 GuidePosition{110, 60};
constexpr Vec2 GuideSize{200, 240};
// The text keeps clear of the guide on the left.
constexpr float TextLeft = 230;
constexpr float TextSide = 48;
// A character is typed every 30 ms: the longest message reads out in about nine seconds.
constexpr float TypingSeconds = 0.03f;
const Color SolidBlockerColor{0.05f, 0.07f, 0.12f, 0.45f};
const Color ClearBlockerColor{0, 0, 0, 0};
// "Tap to continue" in the window's lower right corner, once the message is typed out.
constexpr Vec2 TapCueSize{420, 60};
constexpr float TapCueFont = 32;
const Color TapCueColor = Color::Rgb(0x2f6fd6);
// The HUD pictures stand in a row just above the speech window, on white cards, as tall as this.
constexpr float PictureHeight = 230;
constexpr float PictureGap = 60;
constexpr float CardMargin = 18;
constexpr float PictureRowY = WindowPosition.y + WindowSize.y / 2 + 40 + PictureHeight / 2;
// A picture takes a bit over a second to fly and lands softly; a second of progress is ResizeSpeed.
constexpr float PictureSpeed = 1.1f;
// The alarm icon sits on the power plant picture's top right corner and flies a little quicker.
constexpr Vec2 AlarmIconSize{120, 137};
constexpr float AlarmIconSpeed = 1.5f;
// The figure on the power plant picture during the alarm: the price of the plant's next level.
constexpr Vec2 FigureSize{260, 76};
constexpr float FigureFont = 40;
// The pictures' cards are a pale sky, as the buildings stand under one: the white wind tower and the
// plant's white walls read against it, where a paper-white card swallowed them.
const zt::Color PictureCardColor = zt::Color::Rgb(0xd6ebfb);

struct PictureSpec {
    const char* name;
    const char* sprite;
    float aspect;          // width over height of the sprite
    GameObject* building;  // where it lands
    bool rotor = false;    // a wind tower's rotor on top
};

// The pictures of one tutorial, in a row centred above the window.
std::vector<GameObject*> PictureRow(zt::Scene& scene, GameObject& holder, TutorialFlow& flow, TutorialName tutorial,
                                    const std::vector<PictureSpec>& specs) {
    // A slender picture (the wind tower) still gets a card wide enough for its rotor.
    auto slot = [](const PictureSpec& s) { return std::max(PictureHeight * s.aspect, PictureHeight * 0.6f); };
    float width = -PictureGap;
    for (const PictureSpec& s : specs) width += slot(s) + PictureGap;
    float x = -width / 2;
    std::vector<GameObject*> out;
    for (const PictureSpec& s : specs) {
        const float w = PictureHeight * s.aspect, cardWidth = slot(s);
        auto& card = Place(Box(scene, std::string(s.name) + "Card", holder, Sprites::Panel, PictureCardColor), {0.5f, 0},
                           {x + cardWidth / 2, PictureRowY}, {cardWidth + 2 * CardMargin, PictureHeight + 2 * CardMargin});
        card.GetComponent<zt::Image>()->type = zt::Image::Type::Sliced;
        card.GetComponent<zt::Image>()->raycastTarget = false;
        card.SetActive(false);
        auto& picture = Place(Node(scene, s.name, holder), {0.5f, 0}, {x + cardWidth / 2, PictureRowY}, {w, PictureHeight});
        Picture(picture, s.sprite).raycastTarget = false;
        if (s.rotor) {
            // A wind tower's picture carries its rotor at the top, as the tower stands in the world.
            auto& rotor = Place(Node(scene, "Rotor", picture), {0.5f, 0.95f}, {0, 0}, {PictureHeight * 0.5f, PictureHeight * 0.5f});
            Picture(rotor, Sprites::WindRotor).raycastTarget = false;
        }
        auto& fly = picture.AddComponent<FixOnSprite>();
        fly.Backing = &card;
        fly.TargetTransform = s.building;
        fly.tutorialName = tutorial;
        fly.ResizeSpeed = PictureSpeed;
        picture.SetActive(false);
        flow.TutorialHUDAssets.push_back(&fly);
        out.push_back(&picture);
        x += cardWidth + PictureGap;
    }
    return out;
}

GameObject* Found(zt::Scene& scene, const char* name) { return scene.FindIncludingHidden(name); }
}  // namespace

void BuildTutorials(zt::Scene& scene, GameObject& canvas, const HudParts& hud, const WorldParts& world) {
    auto& managers = scene.CreateObject("Tutorials");
    managers.AddComponent<Tutorial>();
    auto& panel = managers.AddComponent<UITutorial>();
    auto& flow = *scene.FindObjectOfType<TutorialFlow>(true);  // made with the managers of the world
    panel.CanvasRoot = &canvas.transform();
    panel.LiftedSortingOrder = SortLifted;
    panel.normalSpeed = TypingSeconds;
    panel.HUDLamps = Found(scene, "StatusLamps");
    if (hud.regionSwitches[1]) panel.NextRegionSwitch = &hud.regionSwitches[1]->gameObject();

    // The solid blocker dims what is not to be tapped; the clear one only catches touches.
    auto& solid = Box(scene, "RaycastBlocker", canvas, Sprites::Shade, SolidBlockerColor);
    Fill(solid);
    solid.SetActive(false);
    auto& clear = Box(scene, "TransparentRaycastBlocker", canvas, Sprites::Shade, ClearBlockerColor);
    Fill(clear);
    clear.SetActive(false);
    panel.RaycastBlocker = &solid;
    panel.TransparentRaycastBlocker = &clear;

    // A tap anywhere on the open panel finishes the typing, the next one ends the message.
    auto& open = Box(scene, "TutorialPanel", canvas, Sprites::Shade, ClearBlockerColor);
    Fill(open);
    auto& tap = open.AddComponent<zt::Button>();
    tap.transition = zt::Button::Transition::None;
    panel.TutorialPanel = &open;
    if (auto* layout = hud.hud.GetComponent<UIHudLayout>()) layout->ZoomButtonCovers.push_back(&open);
    panel.TutorialPanelButton = &tap;
    auto& window = Place(Box(scene, "TutorialWindow", open, Sprites::Sheet, White), {0.5f, 0}, WindowPosition, WindowSize);
    window.GetComponent<zt::Image>()->type = zt::Image::Type::Sliced;
    panel.TutorialWindow = &Rect(window);
    panel.UprightWindowPosition = WindowPosition;
    panel.UprightWindowSize = WindowSize;
    panel.MessageFontSize = MessageFont;
    auto& text = Label(scene, "TutorialText", window, "", MessageFont, Ink, zt::TextAnchor::UpperLeft);
    Fill(text.gameObject(), TextLeft, 40 + TapCueSize.y, TextSide, 40);
    text.bestFit = false;
    panel.TutorialText = &text;
    auto& cue = Label(scene, "TapToContinue", window, "Tap to continue \xE2\x96\xB8", TapCueFont, TapCueColor,
                      zt::TextAnchor::MiddleRight, true);
    Place(cue.gameObject(), {1, 0}, {-48 - TapCueSize.x / 2, 24 + TapCueSize.y / 2}, TapCueSize);
    cue.gameObject().SetActive(false);
    panel.TapCue = &cue.gameObject();
    // The guide leans in over one of the window's top corners, or stands on its top in the middle.
    auto& guide = Place(Node(scene, "TutorialCharacter", window), {0, 1}, GuidePosition, GuideSize);
    Picture(guide, Sprites::Guide);
    panel.CharacterRectTransform = &Rect(guide);
    panel.GuideFacingRight = Sprites::Guide;
    panel.GuideFacingLeft = Sprites::GuideFacingLeft;
    auto marker = [&](const char* name, Vec2 anchor, Vec2 position) {
        return &Rect(Place(Node(scene, name, window), anchor, position, GuideSize));
    };
    panel.CharLeftPosition = marker("CharLeftPosition", {0, 1}, GuidePosition);
    panel.CharRightPosition = marker("CharRightPosition", {1, 1}, {-GuidePosition.x, GuidePosition.y});
    panel.CharExceptionPosition = marker("CharExceptionPosition", {0.5f, 1}, {0, GuideSize.y / 2});
    panel.TextInsetBesideGuide = TextLeft;
    panel.TextInset = TextSide;
    // A window placed high keeps below the money strip, the progress bars and the region switches, a row
    // under them upright and a column down the left side of a wide or square screen, which it stands beside.
    for (const char* row : {"TopStrip", "ProgressBars", "RegionSwitches"})
        if (GameObject* found = Found(scene, row)) panel.KeepClearAbove.push_back(&Rect(*found));
    open.SetActive(false);

    // The HUD pictures, above the window and the blockers; they fly onto the buildings they show.
    auto& holder = Node(scene, "TutorialHUDAssets", canvas);
    Fill(holder);
    auto& pictures = Node(scene, "PictureRow", holder);
    Fill(pictures);
    panel.PictureRow = &Rect(pictures);
    const RegionParts& first = world.regions[0];
    panel.PowerPlantBuildingsOnHUD =
        PictureRow(scene, pictures, flow, TutorialName::PowerPlant,
                   {{"PowerPlantPicture", Sprites::PowerPlant, 1.4f, &world.plant},
                    {"WindTowerPicture", Sprites::WindTowerSmall, 0.2f, Found(scene, "Small Tower 1"), true}});
    // The introduction's pictures first come from their buildings onto the HUD (added to the hidden
    // pictures, they wait for the introduction to show them).
    for (GameObject* picture : panel.PowerPlantBuildingsOnHUD) {
        auto& arrival = picture->AddComponent<CreatingHudTutorial>();
        arrival.TargetTransform = picture->GetComponent<FixOnSprite>()->TargetTransform;
        arrival.Backing = picture->GetComponent<FixOnSprite>()->Backing;
        arrival.tutorialName = TutorialName::Intro;
    }
    panel.VoltammeterBuildingsOnHUD = PictureRow(scene, pictures, flow, TutorialName::Voltammeter,
                                                 {{"VoltammeterPicture", Sprites::VoltammeterDial, 160.f / 120,
                                                   Found(scene, "VoltammeterDial01")}});
    panel.CarStationBuildingOnHUD =
        PictureRow(scene, pictures, flow, TutorialName::EPCCFlow,
                   {{"CarStationPicture", Sprites::CarStation, 1.3f, &first.carStation.gameObject()}});
    panel.TrainStationBuildingOnHUD =
        PictureRow(scene, pictures, flow, TutorialName::TrainFlow,
                   {{"TrainStationPicture", Sprites::TrainStation, 2.67f, &first.trainStation.gameObject()}});
    // The staged thief robs region 1's first pole.
    const auto thief = PictureRow(scene, pictures, flow, TutorialName::Thieves,
                                  {{"ThiefPicture", Sprites::ThiefCar, 2, Found(scene, "Pole0100")}});
    panel.ThiefCar = thief.front();
    // On the thief's corner, the pole's security icon: it flies onto the real one, which can then be tapped.
    {
        GameObject& picture = *thief.front();
        const Vec2 place = Rect(picture).anchoredPosition, size = Rect(picture).sizeDelta;
        auto& icon = Place(Node(scene, "TutorialEmergencyIcon", pictures), {0.5f, 0}, place + Vec2{size.x / 2, size.y / 2},
                           AlarmIconSize);
        Picture(icon, Sprites::NotifThief).raycastTarget = false;
        icon.SetActive(false);
        auto& flight = *picture.GetComponent<FixOnSprite>();
        flight.TutorialEmergency = &icon;
        // The notification's icon, the only child of its holder (the security page has a button of its name).
        if (GameObject* holder = Found(scene, "Pole0100SecurityHolder"); holder && holder->transform().childCount() > 0)
            flight.EmergencyIcon = &holder->transform().GetChild(0)->gameObject();
    }

    // The alarm: a figure on the power plant's picture and the alarm icon on its corner, which flies
    // onto the plant and opens the plant's notification when tapped there.
    GameObject& plantPicture = *panel.PowerPlantBuildingsOnHUD.front();
    auto& figure = Place(Box(scene, "AlarmFigure", plantPicture, Sprites::ButtonOrange, White), {0.5f, 0}, {0, FigureSize.y / 2},
                         FigureSize);
    figure.GetComponent<zt::Image>()->type = zt::Image::Type::Sliced;
    figure.GetComponent<zt::Image>()->raycastTarget = false;
    auto& figureText = Label(scene, "AlarmFigureText", figure, "", FigureFont, White, zt::TextAnchor::MiddleCenter, true);
    Fill(figureText.gameObject(), 12, 6, 12, 6);
    figureText.raycastTarget = false;
    figure.SetActive(false);
    panel.AlarmFigure = &figureText;
    const Vec2 plantPlace = Rect(plantPicture).anchoredPosition, plantSize = Rect(plantPicture).sizeDelta;
    auto& alarm = MakeButton(scene, "TutorialAlarmIcon", pictures, Sprites::NotifUpgrade, White, "", nullptr);
    alarm.transition = zt::Button::Transition::None;
    Place(alarm.gameObject(), {0.5f, 0}, plantPlace + Vec2{plantSize.x / 2, plantSize.y / 2}, AlarmIconSize);
    auto& alarmFlight = alarm.gameObject().AddComponent<FixOnSprite>();
    alarmFlight.TargetTransform = &world.plant;
    alarmFlight.tutorialName = TutorialName::Alarms;
    alarmFlight.ResizeSpeed = AlarmIconSpeed;
    alarmFlight.ResizeToTarget = false;
    alarmFlight.LandingAnchor = {0.5f, 1};
    alarmFlight.HideOnLanding = false;
    alarm.gameObject().SetActive(false);
    flow.TutorialAlarmIconAsset = &alarmFlight;
    panel.PowerPlantNotificationPanel = hud.notificationPanels.plant;
    panel.PowerPlantNotificationButton = Found(scene, "PowerPlantUpgradeBtn_Notif");

    // The ring and the hand over the control to tap, above the lifted control itself.
    auto& highlight = Node(scene, "TutorialHighlight", canvas);
    Fill(highlight);
    auto& layer = highlight.AddComponent<zt::Canvas>();
    layer.referenceResolution = CanvasReference;
    layer.sortingOrder = SortHighlight;
    auto& pointer = highlight.AddComponent<TutorialHighlight>();
    auto& ring = Node(scene, "TutorialRing", highlight);
    auto& ringImage = Picture(ring, Sprites::TutorialRing);
    ringImage.type = zt::Image::Type::Sliced;
    ringImage.raycastTarget = false;
    ring.SetActive(false);
    auto& hand = Node(scene, "TutorialHand", highlight);
    Picture(hand, Sprites::TutorialHand).raycastTarget = false;
    hand.SetActive(false);
    pointer.HandPointingLeft = Sprites::TutorialHand;
    pointer.HandPointingRight = Sprites::TutorialHandRight;
    pointer.Ring = &Rect(ring);
    pointer.Hand = &Rect(hand);
}
