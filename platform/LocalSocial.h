#pragma once
#include "platform/SocialService.h"

namespace zt {

// The social service that stays on the player's machine: it is ready as soon as it is initialised, and
// initialisation and every activation are lines of the local event file (kind "initialize" or
// "activation").
class LocalSocial : public SocialService {
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize() override;
    void SendAppActivation() override;
    void NewLaunch() override { _initialized = false; }

private:
    bool _initialized = false;
};

}  // namespace zt
