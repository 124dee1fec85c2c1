/*
 * Supplies the fallback clipboard, held in memory, for when no backend is installed.
 */
#include "platform/Clipboard.h"

namespace zt {

namespace {
class OwnClipboard final : public ClipboardBackend {
public:
    std::optional<std::string> Text() override { return _text; }
    bool SetText(const std::string& text) override {
        _text = text;
        return true;
    }

private:
    // Holds no value until the first SetText, which differs from holding an empty text.
    std::optional<std::string> _text;
};
}  // namespace

ClipboardBackend& Clipboard::Backend() {
    static OwnClipboard own;
    return _backend ? *_backend : own;
}

}  // namespace zt
