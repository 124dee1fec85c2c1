/*
 * Turns a script's text into steps and plays them against a harness. Parse splits each line into
 * words, validates them with Check and adds up the waiting and wall-clock seconds, so a fault in
 * the wording or the totals surfaces before Run starts. Run hands each step to Perform, which
 * reads the same words again and relies on Check having passed them. What depends on the running
 * game, such as whether a button exists, is tested only in Perform: a missing target throws
 * ScriptError, while a hidden or disabled one leaves a note and play goes on.
 */
#include "sim/ScriptRunner.h"
#include "sim/StateDump.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "notifications/NotificationIcon.h"
#include "notifications/NotificationPool.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/DateTime.h"
#include "platform/FloatText.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/RectTransform.h"
#include "platform/StopSignals.h"
#include "platform/Time.h"
#include "sim/DebugActions.h"
#include "sim/Harness.h"
#include "ui/Settings.h"

namespace {

// A script is text: a control character (a NUL, an escape) means a binary file or a damaged one, which
// is named by its byte rather than echoed to the terminal.
void CheckText(const std::string& text, int line) {
    // Bytes are taken as unsigned, so those from 0x80 up, as in UTF-8 names, do not turn negative
    // and pass for control characters. The carriage return is let through because a file with CRLF
    // line ends can keep it after getline.
    for (unsigned char c : text)
        if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02x", c);
            throw ScriptError(line, std::string("the line holds the byte ") + hex + ", which is no text: a script is a text file");
        }
}

// Cuts a line at white space, with a quoted stretch as one word: press "Buy 2" # go gives press
// and Buy 2. A # starts a comment only where a word would begin, so a#b stays whole and a # within
// quotes is kept. A blank line gives no words.
std::vector<std::string> Split(const std::string& text, int line) {
    CheckText(text, line);
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '#') break;
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        std::string word;
        if (c == '"') {
            // There is no escape for a quote inside quotes: the word ends at the next one, and
            // text right behind it starts a word of its own. Two quotes in a row give an empty
            // word, which still counts towards the arity.
            std::size_t end = text.find('"', i + 1);
            if (end == std::string::npos) throw ScriptError(line, "a quoted name is not closed");
            word = text.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) word += text[i++];
        }
        words.push_back(word);
    }
    return words;
}

// A finite decimal number ("12", "+2.5", "1e9"); the line says whether the text is no number at all or a
// number no double can hold ("1e400").
double Number(const ScriptRunner::Step& step, std::size_t at, const char* what) {
    // A missing word makes at() throw std::out_of_range instead of ScriptError, so Check tests the
    // number of words before it reads a number.
    const std::string& w = step.words.at(at);
    double v = 0;
    switch (zt::ReadDecimal(w, v)) {
        case zt::DecimalRead::Number:
            return v;
        case zt::DecimalRead::TooLarge:
            throw ScriptError(step.line, std::string(what) + " \"" + w + "\" is beyond what a number can hold (at most about 1.8e308)");
        case zt::DecimalRead::TooSmall:
            throw ScriptError(step.line, std::string(what) + " \"" + w + "\" is too close to 0 for a number (write 0)");
        case zt::DecimalRead::NotANumber:
            break;
    }
    throw ScriptError(step.line, std::string(what) + " must be a number, not \"" + w + "\"");
}

// The seconds a step moves the wall clock by (its repeats included).
double WallClockSeconds(const ScriptRunner::Step& step, std::size_t at = 0) {
    const std::string& verb = step.words.at(at);
    if (verb == "wallclock") return Number(step, at + 1, "the seconds");
    // Multiplies through the repeat: repeat 3 wallclock 60 gives 180. Check refuses a repeat
    // within a repeat, so the recursion goes one level deep.
    if (verb == "repeat") return Number(step, at + 1, "the count") * WallClockSeconds(step, at + 2);
    return 0;
}

// The seconds a step plays with "wait" (its repeats included).
double WaitSeconds(const ScriptRunner::Step& step, std::size_t at = 0) {
    // Counts only the waits themselves. The frames that other steps play, such as the one after a
    // press, are not part of the sum.
    const std::string& verb = step.words.at(at);
    if (verb == "wait") return Number(step, at + 1, "the seconds");
    if (verb == "repeat") return Number(step, at + 1, "the count") * WaitSeconds(step, at + 2);
    return 0;
}

constexpr const char* PastTheCalendar = "the wall clock would pass the year 9999";

// Counts from the verb on, the verb included: wait 5 has 2 words, and so has the same action in
// repeat 3 wait 5, where it starts at word 2. Extra words are refused like missing ones.
void Arity(const ScriptRunner::Step& step, std::size_t at, std::size_t wanted, const char* usage) {
    if (step.words.size() - at != wanted) throw ScriptError(step.line, std::string("usage: ") + usage);
}


// Taps a shown notification icon as a player would, through the pointer at the middle of its picture.
bool TapNotification(Harness& game, Notification n) {
    const NotificationPool* pool = NotificationPool::instance.get();
    const NotificationIcon* icon = pool ? pool->Icon(n) : nullptr;
    if (!icon || !icon->gameObject().activeInHierarchy()) return false;
    const auto* picture = icon->gameObject().GetComponent<zt::Image>();
    const auto* rect = icon->gameObject().GetComponent<zt::RectTransform>();
    // An active icon whose picture is switched off counts as not shown; one without an Image is
    // still tapped.
    if (!rect || (picture && !picture->enabled())) return false;
    // True means that the tap was sent, not that the icon answered it.
    game.tapScreen(rect->ScreenRect().Center());
    return true;
}
// The keys a script's `key` presses, by name; none for a name it does not know.
std::vector<zt::KeyCode> KeysOf(const std::string& name) {
    using zt::KeyCode;
    if (name == "tab") return {KeyCode::Tab};
    if (name == "shift-tab") return {KeyCode::LeftShift, KeyCode::Tab};
    if (name == "enter") return {KeyCode::Return};
    if (name == "escape") return {KeyCode::Escape};
    if (name == "plus") return {KeyCode::Plus};
    if (name == "minus") return {KeyCode::Minus};
    // The empty list is what Check tests for, so Perform gets at least one key to hold.
    return {};
}

}  // namespace

std::vector<ScriptRunner::Step> ScriptRunner::Parse(std::istream& in) {
    std::vector<Step> steps;
    std::string text;
    int line = 0;
    // The clock's moves add up; from the harness's start they must stay within the calendar.
    const double calendarLeft =
        static_cast<double>(zt::DateTime::MaxTicks - Harness::Options{}.startUtcTicks) / zt::Clock::TicksPerSecond;
    // Kept over the whole script, since steps that fit one by one can pass a limit together: two
    // waits of 400000 seconds are each below 604800 but come to 800000.
    double wallSeconds = 0, playSeconds = 0;
    while (std::getline(in, text)) {
        // Counted before blank and comment lines are skipped, so the numbers in messages match the
        // file.
        ++line;
        Step step{line, Split(text, line)};
        if (step.words.empty()) continue;
        // Has to come before the sums, which read words by position. It also refuses negative
        // seconds and counts, so the totals never fall and the line named is the one that crossed
        // the limit.
        Check(step, 0);
        wallSeconds += WallClockSeconds(step);
        if (wallSeconds > calendarLeft) throw ScriptError(line, PastTheCalendar);
        playSeconds += WaitSeconds(step);
        if (playSeconds > MostPlaySeconds)
            throw ScriptError(line, "the waits add up to more than " + std::to_string(std::llround(MostPlaySeconds)) + " seconds (a week), the most a run plays");
        steps.push_back(std::move(step));
    }
    return steps;
}

double ScriptRunner::PlaySeconds(const std::vector<Step>& steps) {
    double seconds = 0;
    for (const Step& step : steps) seconds += WaitSeconds(step);
    return seconds;
}

bool ScriptRunner::MovesWallClock(const std::vector<Step>& steps) {
    // Asks for more than 0 seconds, so wallclock 0, or any wallclock under repeat 0, is no move.
    for (const Step& step : steps)
        if (WallClockSeconds(step) > 0) return true;
    return false;
}

std::vector<ScriptRunner::Step> ScriptRunner::ParseFile(const std::string& path) {
    std::ifstream in(path);
    // Lines count from 1, so 0 marks a fault of the file as a whole.
    if (!in) throw ScriptError(0, "cannot read the script \"" + path + "\"");
    return Parse(in);
}

// Validates the action that starts at word `at`.
void ScriptRunner::Check(const Step& step, std::size_t at) {
    // The start word is 0 for a plain step and 2 for the action under a repeat. Only the wording
    // is judged here: press and tap accept any name, and Perform finds out whether the object
    // exists.
    const std::string& verb = step.words.at(at);
    if (verb == "wait" || verb == "wallclock") {
        Arity(step, at, 2, (verb + " SECONDS").c_str());
        if (Number(step, at + 1, "the seconds") < 0) throw ScriptError(step.line, "the seconds cannot be negative");
    } else if (verb == "press" || verb == "tap" || verb == "tapui") {
        Arity(step, at, 2, (verb + " NAME").c_str());
    } else if (verb == "key") {
        Arity(step, at, 2, "key tab|shift-tab|enter|escape|plus|minus");
        if (KeysOf(step.words[at + 1]).empty())
            throw ScriptError(step.line, "no key is named \"" + step.words[at + 1] + "\" (tab, shift-tab, enter, escape, plus, minus)");
    } else if (verb == "skip-tutorials") {
        Arity(step, at, 1, "skip-tutorials");
    } else if (verb == "notification") {
        Arity(step, at, 2, "notification NAME");
        // Perform dereferences the result of FromName without a test of its own and depends on
        // this one.
        if (!Notifications::FromName(step.words[at + 1]))
            throw ScriptError(step.line, "no notification is named \"" + step.words[at + 1] + "\" (PowerPlant, "
                                         "TrainUnlock, FireInRegion02, Pole0101Security, ...)");
    } else if (verb == "money") {
        Arity(step, at, 2, "money AMOUNT");
        if (Number(step, at + 1, "the amount") < 0) throw ScriptError(step.line, "the amount cannot be negative");
    } else if (verb == "setting") {
        Arity(step, at, 3, "setting NAME VALUE");
        if (auto error = Settings::Check(step.words[at + 1], step.words[at + 2])) throw ScriptError(step.line, *error);
    } else if (verb == "fire") {
        Arity(step, at, 2, "fire REGION");
        double n = Number(step, at + 1, "the region");
        // The floor test refuses 2.5, which lies within the range, so the cast to int in Perform
        // loses nothing.
        if (n != std::floor(n) || n < 1 || n > 4) throw ScriptError(step.line, "the region is 1, 2, 3 or 4");
    } else if (verb == "pref") {
        Arity(step, at, 4, "pref int|float|string KEY VALUE");
        const std::string& type = step.words[at + 1];
        if (type == "int" || type == "float") {
            double v = Number(step, at + 3, "the value");
            // Keeps the cast to int in Perform within range: 2147483647 passes and 2147483648 does
            // not. The bound is symmetric, so -2147483648 is refused too.
            if (type == "int" && (v != std::floor(v) || std::fabs(v) > 2147483647.0))
                throw ScriptError(step.line, "an int preference needs a whole number");
            // A number can fit a double and still be too large for a float: 1e39 is past the limit
            // of about 3.4e38, and casting it would be undefined.
            if (type == "float" && std::fabs(v) > std::numeric_limits<float>::max())
                throw ScriptError(step.line, "a float preference cannot hold \"" + step.words[at + 3] + "\"");
        } else if (type != "string") {
            throw ScriptError(step.line, "the preference type is int, float or string, not \"" + type + "\"");
        }
    } else if (verb == "focus") {
        Arity(step, at, 2, "focus lost|gained");
        if (step.words[at + 1] != "lost" && step.words[at + 1] != "gained")
            throw ScriptError(step.line, "focus is \"lost\" or \"gained\"");
    } else if (verb == "restart") {
        Arity(step, at, 1, "restart");
    } else if (verb == "snapshot") {
        Arity(step, at, 2, "snapshot LABEL");
    } else if (verb == "repeat") {
        // Only a minimum (verb, count and one word of action), as the action's own length is
        // tested by the nested Check.
        if (step.words.size() - at < 3) throw ScriptError(step.line, "usage: repeat N ACTION...");
        double n = Number(step, at + 1, "the count");
        if (n < 0 || n != std::floor(n) || n > 1e6) throw ScriptError(step.line, "the count must be a whole number from 0 to 1000000");
        // With this rule one line plays its action at most 1000000 times.
        if (step.words[at + 2] == "repeat") throw ScriptError(step.line, "repeat cannot repeat a repeat");
        // Runs once whatever the count, so a fault in the action is reported even under repeat 0.
        Check(step, at + 2);
    } else {
        throw ScriptError(step.line, "unknown action \"" + verb + "\"");
    }
}

std::size_t ScriptRunner::Run(Harness& game, const std::vector<Step>& steps, std::ostream& notes) {
    // The snapshots live in StateDump and outlast a run, so those of an earlier run in the same
    // process would otherwise turn up in this one.
    StateDump::ClearSnapshots();
    std::size_t played = 0;
    for (const Step& step : steps) {
        Perform(game, step, 0, notes);
        // Tested before the count goes up: a signal in the third step gives 2, even if that step
        // reached its end.
        if (zt::StopSignals::Received()) break;  // the step may have been cut short
        ++played;
    }
    return played;
}

void ScriptRunner::Perform(Harness& game, const Step& step, std::size_t at, std::ostream& notes) {
    const std::string& verb = step.words.at(at);
    // Counts from the verb, so arg(1) is the same word whether or not the action stands under a
    // repeat.
    auto arg = [&](std::size_t i) -> const std::string& { return step.words.at(at + i); };
    if (verb == "wait") {
        game.advance(Number(step, at + 1, "the seconds"));
    } else if (verb == "wallclock") {
        // A run may start later than the harness's own date: the calendar's end is checked again here.
        const double seconds = Number(step, at + 1, "the seconds");
        // Compares in ticks with what is left of the calendar now, before the clock moves, so a
        // refused step leaves the time as it was. Under a repeat each round is tested again.
        if (seconds * zt::Clock::TicksPerSecond > static_cast<double>(zt::DateTime::MaxTicks - zt::Clock::UtcTicks()))
            throw ScriptError(step.line, PastTheCalendar);
        game.passWallTime(seconds);
    } else if (verb == "press") {
        zt::Button* b = game.button(arg(1));
        if (!b) throw ScriptError(step.line, "no button named \"" + arg(1) + "\"");
        if (!b->gameObject().activeInHierarchy())
            notes << "line " << step.line << ": \"" << arg(1) << "\" is not shown\n";
        else if (!b->interactable())
            notes << "line " << step.line << ": \"" << arg(1) << "\" is not interactable\n";
        else
            b->Click();
        // Plays even if the press was only noted, so the step takes a frame either way.
        game.frames(1);
        // A button that answers with an animation of its own (a bought region's lock opening) has taken
        // effect once that has played, so the next step, a picture or a dump sees what the player sees.
        // The button is looked up again: a press may have destroyed it.
        zt::Button* after = game.button(arg(1));
        if (auto* animator = after ? after->gameObject().GetComponent<zt::Animator>() : nullptr; animator && animator->Playing())
            game.advanceUntil([animator] { return !animator->Playing(); }, animator->StateLength(animator->currentState()));
    } else if (verb == "tap" || verb == "tapui") {
        // Looked up first so that an unknown name is an error, and a failed tap on a known object
        // can be noted as not shown.
        if (!game.find(arg(1))) throw ScriptError(step.line, "no object named \"" + arg(1) + "\"");
        bool done = verb == "tap" ? game.tap(arg(1)) : game.tapUi(arg(1));
        if (!done) notes << "line " << step.line << ": \"" << arg(1) << "\" is not shown\n";
    } else if (verb == "key") {
        // Held for one frame, with its modifier (shift-tab holds the shift key with Tab).
        const std::vector<zt::KeyCode> keys = KeysOf(arg(1));
        // The frame between down and up lets the game see the keys held; released at once, they
        // would pass unseen. The second frame shows it the release.
        for (zt::KeyCode k : keys) zt::Input::SetKey(k, true);
        game.frames(1);
        for (zt::KeyCode k : keys) zt::Input::SetKey(k, false);
        game.frames(1);
    } else if (verb == "skip-tutorials") {
        if (!DebugActions::SkipTutorials()) notes << "line " << step.line << ": no first game's tutorials to skip\n";
        game.frames(1);
    } else if (verb == "notification") {
        if (!TapNotification(game, *Notifications::FromName(arg(1))))
            notes << "line " << step.line << ": the " << arg(1) << " notification is not shown\n";
    } else if (verb == "money") {
        if (!DebugActions::SetMoney(Number(step, at + 1, "the amount")))
            throw ScriptError(step.line, "there is no bank in this scene");
    } else if (verb == "setting") {
        // Plays no frame, and neither do money, pref and snapshot, so whatever updates frame by
        // frame follows only when a later step plays one.
        Settings::Set(arg(1), arg(2));
    } else if (verb == "fire") {
        if (!DebugActions::SetFire(static_cast<int>(Number(step, at + 1, "the region"))))
            notes << "line " << step.line << ": region " << arg(1) << " is not bought, so its cables cannot burn\n";
        game.frames(1);
    } else if (verb == "pref") {
        const std::string& type = arg(1);
        if (type == "int")
            zt::Preferences::SetInt(arg(2), static_cast<int>(Number(step, at + 3, "the value")));
        else if (type == "float")
            zt::Preferences::SetFloat(arg(2), static_cast<float>(Number(step, at + 3, "the value")));
        else
            zt::Preferences::SetString(arg(2), arg(3));
    } else if (verb == "focus") {
        zt::Application::NotifyFocus(arg(1) == "gained");
        game.frames(1);
    } else if (verb == "restart") {
        game.restart();
    } else if (verb == "snapshot") {
        // Under a repeat this adds one snapshot per round, all with the same label.
        StateDump::Snapshot(arg(1));
    } else if (verb == "repeat") {
        auto n = static_cast<long>(Number(step, at + 1, "the count"));
        // The signal is tested before each round, or a long repeat would play on after it. Run
        // then leaves the whole step uncounted.
        for (long i = 0; i < n && !zt::StopSignals::Received(); ++i) Perform(game, step, at + 2, notes);
    }
}
