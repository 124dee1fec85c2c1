/*
 * Passes text between the program and SDL's clipboard, turning SDL's C strings and status codes
 * into an optional and a bool.
 */
#include "frontend/SdlClipboard.h"

#include <SDL.h>

#include "platform/Log.h"

namespace frontend {

SdlClipboard::SdlClipboard() { zt::Clipboard::Use(this); }

SdlClipboard::~SdlClipboard() {
    // A backend installed later stays in place when this one goes.
    if (&zt::Clipboard::Backend() == this) zt::Clipboard::Use(nullptr);
}

std::optional<std::string> SdlClipboard::Text() {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string out = text;
    // SDL allocated this text, so SDL must free it, once copied.
    SDL_free(text);
    return out;
}

bool SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    zt::Log::Warning(std::string("The clipboard cannot be written: ") + SDL_GetError());
    return false;
}

}  // namespace frontend
