#pragma once
#include <memory>

namespace zt {

// The social network's service that hears each time the app comes to the foreground. The game ships
// with the local one, which keeps every event in a file of the data folder and sends nothing anywhere.
class SocialService {
public:
    virtual ~SocialService() = default;
    // A real service gets ready some frames after it is asked to initialise.
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void SendAppActivation() = 0;
    // The app starts again (a new launch in tests and simulations): the service is not initialised.
    virtual void NewLaunch() = 0;

    // The service in use: the local one unless another was installed.
    static SocialService& Current();
    // Puts this service in place (tests); an empty pointer goes back to the local one.
    static void Install(std::unique_ptr<SocialService> service);

private:
    static std::unique_ptr<SocialService>& Slot();
};

}  // namespace zt
