#pragma once
#include <nlohmann/json.hpp>

// The state of the running game as JSON: time, bank, power plant, regions, preferences, every button
// (shown, interactable, label) and every text, keyed by the object's path in the scene.
class StateDump {
public:
    static nlohmann::ordered_json Capture();
};
