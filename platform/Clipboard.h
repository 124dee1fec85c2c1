#pragma once
#include <optional>
#include <string>

namespace zt {

// Where the system's clipboard comes from: the window's, or a clipboard of the game's own.
class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    // The text on the clipboard; empty optional when it holds none (or cannot be read).
    virtual std::optional<std::string> Text() = 0;
    // False when the text could not be put there.
    virtual bool SetText(const std::string& text) = 0;
};

// The clipboard the game copies to and pastes from. Without a window (headless runs and tests) it is
// a clipboard of the game's own that lives as long as the process.
class Clipboard {
public:
    static std::optional<std::string> Text() { return Backend().Text(); }
    static bool SetText(const std::string& text) { return Backend().SetText(text); }
    // Installs the backend used from now on; nullptr goes back to the game's own.
    static void Use(ClipboardBackend* backend) { _backend = backend; }
    static ClipboardBackend& Backend();

private:
    static inline ClipboardBackend* _backend = nullptr;
};

}  // namespace zt
