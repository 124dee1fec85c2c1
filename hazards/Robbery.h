#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

// The thieves' scheduler: once armed, thieves drive up to the unsecured poles of the bought regions.
class Robbery : public zt::Component {
public:
    static inline zt::Handle<Robbery> instance;

    // Written when the train tutorial ends and by the restore of a game whose thieves tutorial has
    // started; whatever the value, writing it arms the thieves.
    void SetActivedRobbery(bool value);
    bool Armed() const { return _armed; }

    void Awake() override;

private:
    bool _armed = false;
};
