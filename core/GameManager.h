#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

// Decides at every start of the game scene whether a first game begins (announced by the full reset)
// or a saved game is restored behind the loading screen.
class GameManager : public zt::Component {
public:
    static inline zt::Handle<GameManager> instance;
    static inline zt::Event FullReset;

    bool LoadingFinished() const { return _loadingFinished; }
    void SetLoadingFinished(bool value) { _loadingFinished = value; }

    void PerformFullReset();
    void Load();

    void Awake() override;
    void Start() override;
    // Losing focus saves the game, except during the first game, which is never saved.
    void OnApplicationFocus(bool hasFocus) override;

private:
    static bool SaveExists();

    bool _loadingFinished = false;
};
