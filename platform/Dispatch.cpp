#include "platform/Dispatch.h"

#include <cstdio>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace zt {

namespace {
std::string WhatOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}
}  // namespace

void Dispatch::Report(const char* where, const Component* owner, std::exception_ptr error) noexcept {
    // A log subscriber that throws would report itself again through the log: the second time it only
    // reaches standard error.
    static bool reporting = false;
    try {
        std::string message = std::string("Exception in ") + where;
        if (owner) message += " of \"" + owner->gameObject().name + "\"";
        message += ": " + WhatOf(error);
        if (reporting) {
            std::fprintf(stderr, "[Exception] %s\n", message.c_str());
            return;
        }
        reporting = true;
        Log::Exception(message);
        reporting = false;
    } catch (...) {
        reporting = false;
        std::fprintf(stderr, "[Exception] in %s, and it could not be logged\n", where);
    }
}

}  // namespace zt
