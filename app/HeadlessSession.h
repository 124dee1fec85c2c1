#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// The game played without a window, for screenshots and for a play command on a machine with no
// display: fixed frame steps, a wall clock that moves with them, and a data folder of its own, so that
// the player's saved game is never touched.
class HeadlessSession {
public:
    struct Options {
        int width = 540, height = 960;  // the screen, in pixels
        float frameSeconds = 1.f / 30.f;
    };
    explicit HeadlessSession(Options options);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    void Play(double seconds);
    // Clicks the shown, interactable button of that name; true when it ran.
    bool Press(std::string_view name);

private:
    Options _options;
    std::filesystem::path _dataDir;
};

// Reads "WxH" (such as "540x960") into two positive sizes; false when the text is not one.
bool ParseSize(const std::string& text, int& width, int& height);
