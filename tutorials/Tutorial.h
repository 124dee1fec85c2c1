#pragma once
#include <array>
#include <map>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "tutorials/TutorialName.h"

// The tutorials' messages, looked up by name when a tutorial opens.
class Tutorial : public zt::Component {
public:
    static inline zt::Handle<Tutorial> instance;

    std::map<TutorialName, std::string> TutorialDictionary;
    // The messages in their fixed order; each name's place in it is given by `DialogueIndex`.
    static const std::array<std::string, 15> TutorialDialogues;

    // The place of a tutorial's message in `TutorialDialogues`.
    static int DialogueIndex(TutorialName name);
    // The message of a tutorial, with or without a catalogue in the scene; empty for an unknown name.
    static const std::string& Message(TutorialName name);

    void InitData();
    void Awake() override;
};
