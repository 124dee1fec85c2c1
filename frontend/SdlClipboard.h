#pragma once
#include "platform/Clipboard.h"

namespace frontend {

// The desktop's clipboard through SDL; installs itself while it lives (it needs SDL's video started).
class SdlClipboard final : public zt::ClipboardBackend {
public:
    SdlClipboard();
    ~SdlClipboard() override;
    SdlClipboard(const SdlClipboard&) = delete;
    SdlClipboard& operator=(const SdlClipboard&) = delete;

    std::optional<std::string> Text() override;
    bool SetText(const std::string& text) override;
};

}  // namespace frontend
