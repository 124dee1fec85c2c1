#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The state of the running game as JSON: time, bank, power plant, regions, preferences, every button
// (shown, interactable, label) and every text, keyed by the object's path in the scene; the boost, the
// circuit, the car stations, the train and the control room.
class StateDump {
public:
    static nlohmann::ordered_json Capture();
    // Takes note of the boost, the car stations and the train at this moment under `label`; the notes
    // appear in the next Capture as "snapshots", in the order taken.
    static void Snapshot(const std::string& label);
    static void ClearSnapshots();

private:
    static inline nlohmann::ordered_json _snapshots = nlohmann::ordered_json::array();
};
