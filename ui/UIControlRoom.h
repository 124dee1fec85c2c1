#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace zt {
class Button;
class Image;
class VirtualCamera;
}  // namespace zt
class UIPowerTap;
class UIProgressBars;

// The control room: which of the four regions is active. Choosing one lights its switch and bulb, moves
// the view there, shows its progress bar, puts its buildings in the boost circuit and blocks the power
// handle while its cables burn. It also keeps, per region, whether its cables are on fire.
class UIControlRoom : public zt::Component {
public:
    static inline zt::Handle<UIControlRoom> instance;

    // The priority of the active region's camera, and of the others. Distinct from every other camera of
    // the rig (the zoomed-out view takes ZoomedOutCameraPriority), so the highest is always the intended one.
    static constexpr int ActiveRegionCameraPriority = 10;
    static constexpr int IdleRegionCameraPriority = 0;
    static constexpr int ZoomedOutCameraPriority = 20;

    std::string SwitchON, SwitchOFF;  // looks of a region switch
    std::string BulbON, BulbOFF;      // looks of a region bulb
    std::vector<zt::Button*> RegionsButtons;  // the region buttons that RegionCanBeUnlocked looks at
    std::array<zt::Image*, 4> Bulbs{};        // each with a sibling named "BulbEffect", its glow
    std::array<zt::Image*, 4> Switches{};     // each with a text among its children
    zt::Vec2 ONanchordText{}, OFFanchordText{};
    std::array<zt::VirtualCamera*, 4> regionsVirtualCameras{};
    std::map<std::string, int> controlDictionary;  // switch button name to region index
    std::array<bool, 4> RegionsOnFire{};
    UIPowerTap* _uiPowerTap = nullptr;
    UIProgressBars* uIProgressBars = nullptr;

    int CurrentActiveRegion() const { return _currentActiveRegion; }
    // How many times a region was chosen (the one on view included): the free camera steps back at each.
    int RegionChoices() const { return _regionChoices; }
    // The region index 0 to 3 (another value changes nothing): the whole game follows it.
    void SetCurrentActiveRegion(int value);
    // The player pressed a region's switch, by pointer or by its number key: an open notification pop-up
    // closes first (the icons come back), and so does what covers the view (UIManager::
    // CloseWhatCoversTheView), then the region becomes the active one.
    void SwitchRegion(int value);
    void OnSwitchButtonClicked();
    void ActivateNewRegion(int currentRegion);
    // A region's cables caught fire (true) or were repaired (false).
    void GetFireData(int RegionOnFireID, bool OnFire);
    void ControlPowerHandleBaseOnFire();
    bool RegionCanBeUnlocked() const;

    void Awake() override;

private:
    int _currentActiveRegion = 0;
    int _regionChoices = 0;
};
