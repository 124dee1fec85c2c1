/*
 * Adds the icon subcommand, which writes one square PNG. The option handlers fill a shared
 * IconOptions during parsing, and the callback then checks the path and writes the picture.
 */
#include <memory>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "frontend/AppIcon.h"

namespace {

struct IconOptions {
    int size = 256;
    std::string out;
};

const Commands::Registrar registrar([](CLI::App& app) {
    // The lambdas below outlive this function, so each holds a share of the options.
    auto opts = std::make_shared<IconOptions>();
    auto* cmd = app.add_subcommand("icon", "Write the game's icon as a square PNG (the package's icons are made so)");
    CommandLine::Add(*cmd, "--size", [opts](const std::string& text) {
        opts->size = static_cast<int>(CommandLine::ReadWhole("--size", text, frontend::AppIcon::SmallestSize,
                                                             frontend::AppIcon::LargestSize, "a side of 16 to 1024 pixels"));
    }, "side in pixels, 16 to 1024 (default 256)", "N");
    CommandLine::Add(*cmd, "--out", [opts](const std::string& text) { opts->out = text; }, "the PNG file to write", "FILE")
        ->required();
    cmd->callback([opts] {
        CommandLine::CheckPngName("--out", opts->out);
        CommandLine::CheckWritable("--out", opts->out);
        // Failure comes back as a non-empty message and is turned into an exception here.
        const std::string error = frontend::AppIcon::Write(opts->size, opts->out);
        if (!error.empty()) throw std::runtime_error(error);
    });
});

}  // namespace
