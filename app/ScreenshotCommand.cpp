#include <iostream>

#include "app/Commands.h"
#include "app/HeadlessSession.h"
#include "frontend/Offscreen.h"

namespace {

struct ScreenshotOptions {
    std::string out;
    double seconds = 3;
    std::string size = "540x960";
};

void Screenshot(const ScreenshotOptions& o) {
    int w = 0, h = 0;
    if (!ParseSize(o.size, w, h)) {
        std::cerr << "--size wants WIDTHxHEIGHT in pixels, such as 540x960\n";
        throw CLI::RuntimeError(2);
    }
    frontend::Offscreen screen(w, h);
    HeadlessSession session({w, h});
    session.Play(o.seconds);
    screen.Draw();
    if (!screen.SavePng(o.out)) throw CLI::RuntimeError(1);
    std::cout << "wrote " << o.out << " (" << w << "x" << h << ", after " << o.seconds << " s of play)\n";
}

const Commands::Registrar registrar([](CLI::App& app) {
    auto opts = std::make_shared<ScreenshotOptions>();
    auto* cmd = app.add_subcommand("screenshot", "Play a while without a display and write what the window would show");
    cmd->add_option("--out", opts->out, "PNG file to write")->required();
    cmd->add_option("--seconds", opts->seconds, "seconds of play before the picture")->check(CLI::NonNegativeNumber);
    cmd->add_option("--size", opts->size, "picture size in pixels, WIDTHxHEIGHT")->capture_default_str();
    cmd->callback([opts] { Screenshot(*opts); });
});

}  // namespace
