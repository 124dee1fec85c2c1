#pragma once
#include "platform/Component.h"

// The boot scene's one job: open the game scene.
class LvlLoader : public zt::Component {
public:
    static constexpr int GameSceneBuildIndex = 1;

    void Start() override;
};
