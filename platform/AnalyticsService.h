#pragma once
#include <memory>
#include <string>

namespace zt {

enum class ProgressionStatus { Start, Complete, Fail };

const char* ProgressionStatusName(ProgressionStatus status);

// The analytics service that the game tells about its progression. The game ships with the local one,
// which keeps every event in a file of the data folder and sends nothing anywhere.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SendProgression(ProgressionStatus status, const std::string& progression) = 0;
    // The app starts again (a new launch in tests and simulations): the service is not initialised.
    virtual void NewLaunch() = 0;

    // The service in use: the local one unless another was installed.
    static AnalyticsService& Current();
    // Puts this service in place (tests); an empty pointer goes back to the local one.
    static void Install(std::unique_ptr<AnalyticsService> service);

private:
    static std::unique_ptr<AnalyticsService>& Slot();
};

}  // namespace zt
