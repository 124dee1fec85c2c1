/*
 * Holds the one service in use: Current creates a LocalSocial when none is set, and Install
 * destroys the previous service, ending references to it.
 */
#include "platform/SocialService.h"

#include "platform/LocalSocial.h"

namespace zt {

std::unique_ptr<SocialService>& SocialService::Slot() {
    static std::unique_ptr<SocialService> service;
    return service;
}

SocialService& SocialService::Current() {
    auto& service = Slot();
    if (!service) service = std::make_unique<LocalSocial>();
    return *service;
}

void SocialService::Install(std::unique_ptr<SocialService> service) { Slot() = std::move(service); }

}  // namespace zt
