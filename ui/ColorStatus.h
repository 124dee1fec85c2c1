#pragma once

// How the network is doing, as the HUD's traffic light shows it.
enum class ColorStatus : int {
    Green = 0,   // all is well: green, steady
    Yellow = 1,  // something is worth buying: yellow, blinking
    Red = 2,     // a fire or a robbery: red, blinking
};

inline const char* ColorStatusName(ColorStatus s) {
    switch (s) {
        case ColorStatus::Green: return "Green";
        case ColorStatus::Yellow: return "Yellow";
        case ColorStatus::Red: return "Red";
    }
    return "?";
}
