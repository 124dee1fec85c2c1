#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace zt {
class GameObject;
class Transform;
}  // namespace zt
class NotificationEvents;

// Sets up a first game and plays its opening: the starting money, a clean slate for the tutorials, the
// camera gliding in to the power plant, and the start button that switches the plant on.
class FirstGame : public zt::Component {
public:
    static inline zt::Handle<FirstGame> instance;

    NotificationEvents* NotificationSystem = nullptr;
    zt::Transform* FirstCamera = nullptr;
    zt::Vec3 firstCameraTargetPosition{};
    zt::GameObject* FirstStartButton = nullptr;
    // The first-run objects besides the start button (the greeting), hidden outside a first game.
    std::vector<zt::GameObject*> FirstRunObjects;

    static constexpr double StartingMoney = 5000;
    static constexpr zt::Vec3 CameraAwayPosition{-99.3f, 0, -46};

    void InitilizeFirstGameStuff();
    void FirstStartBTN();
    void StartFirstCameraTransition();
    zt::Routine MoveFirstCamera();

    void Awake() override;
    void Start() override;
};
