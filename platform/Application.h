#pragma once

namespace zt {

// The app's notices from the window system: focus, pause and quit. They reach every live component.
class Application {
public:
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    static bool isFocused() { return _focused; }

    // Asked for by the game (or Ctrl+Q); the frontend ends its loop when it sees it.
    static void Quit() { _quitRequested = true; }
    static bool quitRequested() { return _quitRequested; }
    static void Reset() {
        _focused = true;
        _quitRequested = false;
    }

private:
    static inline bool _focused = true;
    static inline bool _quitRequested = false;
};

}  // namespace zt
