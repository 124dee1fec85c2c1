/*
 * Drives the keyboard focus with Tab, Shift+Tab and Enter and checks by object name which button
 * holds it. KeyboardGame loads a later game and closes its away screen, and its key method turns a
 * key press into frames of the game. The focus is read from a static instance, so the test that
 * needs two games ends the first before it starts the second.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "sim/ScriptRunner.h"
#include "tests/UiGame.h"
#include "ui/UIKeyboardFocus.h"
#include "ui/UIManager.h"

using zt::Input;
using zt::KeyCode;

namespace {

struct KeyboardGame {
    Harness h{Harness::WithoutScene()};
    KeyboardGame() {
        LoadLaterGame(h);
        h.advance(6);
        h.press("CloseAwayScreen");
        h.advance(1);
    }
    // The key stays down for one frame so that the game can see it, and the release gets a frame
    // of its own so that the next press of the same key counts as a new one. Shift goes down
    // before the key and up after it, so the frame sees both together.
    void key(KeyCode k, bool shift = false) {
        if (shift) Input::SetKey(KeyCode::LeftShift, true);
        Input::SetKey(k, true);
        h.frames(1);
        Input::SetKey(k, false);
        if (shift) Input::SetKey(KeyCode::LeftShift, false);
        h.frames(1);
    }
    std::string focused() const {
        zt::Button* b = UIKeyboardFocus::instance->Focused();
        return b ? b->gameObject().name : "";
    }
    // The walk starts at the focused button itself and climbs its parents. Without a focus it
    // returns false, so a negative check needs a separate check that something is focused.
    bool insideOf(const std::string& ancestor) const {
        zt::Button* b = UIKeyboardFocus::instance->Focused();
        for (const zt::Transform* t = b ? &b->transform() : nullptr; t; t = t->parent())
            if (t->gameObject().name == ancestor) return true;
        return false;
    }
};

}  // namespace

TEST(KeyboardFocus, TabAndShiftTabWalkEveryPressableButtonAndEnterPressesIt) {
    KeyboardGame g;
    EXPECT_EQ(g.focused(), "");
    const std::vector<zt::Button*> order = UIKeyboardFocus::Focusable();
    ASSERT_GE(order.size(), 3u);
    std::vector<std::string> forward;
    // As many Tabs as there are buttons make one full round. With A, B and C, three presses end on
    // C, the fourth returns to A and Shift+Tab then goes back to C.
    for (size_t i = 0; i < order.size(); ++i) {
        g.key(KeyCode::Tab);
        forward.push_back(g.focused());
    }
    EXPECT_EQ(forward.front(), order.front()->gameObject().name);
    g.key(KeyCode::Tab);
    EXPECT_EQ(g.focused(), forward.front());  // round again
    g.key(KeyCode::Tab, true);
    EXPECT_EQ(g.focused(), forward.back());  // and back
    for (const std::string& name : forward) EXPECT_FALSE(name.empty());

    // Enter on the upgrade button opens the panel, whose buttons then come first.
    for (size_t i = 0; i < order.size() && g.focused() != "UpgradeBtn"; ++i) g.key(KeyCode::Tab);
    ASSERT_EQ(g.focused(), "UpgradeBtn");
    g.key(KeyCode::Return);
    EXPECT_TRUE(g.h.shown("UpgradePanel"));
    g.h.advance(1);
    g.key(KeyCode::Tab);
    // The list is asked for anew, since the opened panel has changed which buttons come first;
    // `order` no longer applies.
    EXPECT_EQ(g.focused(), UIKeyboardFocus::Focusable().front()->gameObject().name);
    EXPECT_TRUE(g.insideOf("UpgradePanel")) << g.focused();
    // A tap of the pointer hides the ring until the next Tab.
    Input::SetMouseButton(0, true);
    g.h.frames(1);
    Input::SetMouseButton(0, false);
    g.h.frames(1);
    EXPECT_EQ(g.focused(), "");
}

TEST(KeyboardFocus, ButtonsUnderADialogTakeNoFocus) {
    KeyboardGame g;
    ASSERT_TRUE(g.h.press("SettingsBtn"));
    g.h.frames(2);
    // One press more than there are buttons takes the focus past the end of the ring, so a wrap
    // into the covered buttons would show too.
    for (size_t i = 0; i < UIKeyboardFocus::Focusable().size() + 1; ++i) {
        g.key(KeyCode::Tab);
        EXPECT_FALSE(g.insideOf("TopStrip")) << g.focused();
        EXPECT_FALSE(g.insideOf("RegionSwitches")) << g.focused();
    }
    // Guards the loop above, whose checks would also hold if nothing had taken the focus.
    EXPECT_NE(g.focused(), "");
}

// A script's keys are the keyboard's: Tab and Shift+Tab walk the ring, Enter presses its button.
TEST(KeyboardFocus, AScriptsKeysWalkTheRingAndPressItsButton) {
    std::string byHand;
    {
        // Two Tabs forward and one back should end on the first button. The block destroys this
        // game before the scripted one is built.
        KeyboardGame g;
        g.key(KeyCode::Tab);
        g.key(KeyCode::Tab);
        g.key(KeyCode::Tab, true);
        byHand = g.focused();
        ASSERT_FALSE(byHand.empty());
    }
    KeyboardGame g;
    std::istringstream script("key tab\nkey tab\nkey shift-tab\n");
    std::ostringstream notes;
    ScriptRunner::Run(g.h, ScriptRunner::Parse(script), notes);
    EXPECT_EQ(g.focused(), byHand);
    // Enter presses it: the upgrade panel's button opens the panel.
    for (int i = 0; i < 40 && g.focused() != "UpgradeBtn"; ++i) g.key(KeyCode::Tab);
    // The search above gives up after 40 presses, so a button that never takes the focus fails
    // here instead of looping for ever.
    ASSERT_EQ(g.focused(), "UpgradeBtn");
    std::istringstream enter("key enter\n");
    ScriptRunner::Run(g.h, ScriptRunner::Parse(enter), notes);
    EXPECT_TRUE(g.h.find("UpgradePanel")->activeInHierarchy());
}
