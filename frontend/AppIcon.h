#pragma once
#include <filesystem>
#include <string>

namespace frontend {

// The game's icon for the desktop's menus, docks and task bars: the logo of the title screen painted
// square, on a transparent background, by the same art code as the game.
class AppIcon {
public:
    static constexpr int SmallestSize = 16;
    static constexpr int LargestSize = 1024;

    // Writes the icon size x size pixels as a PNG file; the reason when it cannot (empty on success).
    static std::string Write(int size, const std::filesystem::path& file);
};

}  // namespace frontend
