/*
 * Holds the tutorials' texts and finds the one for a given name. The texts stand in an order of
 * their own, so a name goes through an index table first. Awake copies them into the instance's
 * map, where UITutorial looks first; without a catalogue or an entry it asks the static lookup,
 * which needs no instance.
 */
#include "tutorials/Tutorial.h"

#include "platform/SingleInstance.h"

// UTF-8 texts; "\u2019" is the typographic apostrophe, the one plain apostrophe is in "region's".
const std::array<std::string, 15> Tutorial::TutorialDialogues = {
    "We finally finished building our power plant and wind tower. We were waiting for you! The region needs "
    "electricity and we count on you.\nDon\u2019t worry, I\u2019ll be around and help you get everything started.",
    "Let\u2019s begin with our power plant to produce power.\nFirst start the power plant.",
    "You can access to all upgrade options from here.",
    "In the lab, we work on great inventions which have great impact on our power production system.",
    "Tap on the alarms to find out how you can improve the game status.",
    "Always be careful about the multimeter. It indicates the capacity of region cables. You should upgrade the "
    "region cables regularly to increase their capacity, otherwise they will be on fire.",
    "These lights show the general status of the game.\n- Green means you are doing great.\n- Yellow means you can "
    "do better by upgrading the different options you have.\n- Red shows something has interrupted the power "
    "production, and you need to fix it immediately.",
    "EPCCs provide power for region\u2019s electric cars. Upgrade them to earn more money.",
    "You can boost power production by tapping on this button, but be careful about the multimeter.",
    "The electric train transfers passengers between different regions. Upgrade it to earn more money.",
    "Oops!\nWatch out the thieves. They steal the region's electricity. To get rid of them, you can either secure "
    "the cables to keep them away, or tap on them to make them run away.",
    "Great!\nYou\u2019ve done fantastic. All the region is now enjoying the electricity you provided for them. Other "
    "regions are waiting for you!",
    "Mind other regions.",
    "Good Job!\nUpgrade the power plant to make power for more houses.",
    "Hey!\nThere you are boss!",
};

int Tutorial::DialogueIndex(TutorialName name) {
    // Indexed by the name's value, from PreIntro to RegionsAlarm.
    static constexpr int Index[] = {14, 0, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // A negative value becomes a very large unsigned one, so one comparison turns away both ends:
    // PreIntro (0) gives 14, PowerPlant (3) gives 1, and a value of 15 gives -1.
    const auto i = static_cast<unsigned>(name);
    return i < std::size(Index) ? Index[i] : -1;
}

const std::string& Tutorial::Message(TutorialName name) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const int i = DialogueIndex(name);
    return i < 0 ? none : TutorialDialogues[static_cast<std::size_t>(i)];
}

void Tutorial::Awake() {
    // An instance that does not become the single one leaves its map unfilled.
    if (!zt::BecomeSingleInstance(instance, this)) return;
    InitData();
}

void Tutorial::InitData() {
    TutorialDictionary.clear();
    // The bound must follow the enum and the index table: a name beyond it gets no entry here.
    for (int v = 0; v < 15; ++v) {
        const auto name = static_cast<TutorialName>(v);
        TutorialDictionary[name] = Message(name);
    }
}
