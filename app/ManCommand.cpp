/*
 * Builds the page by walking the CLI11 command tree when the command runs. WritePage alternates
 * fixed roff text with two generated parts: Commands descends through the visible subcommands and
 * calls Options for those without visible children, and Options on the root lists the global ones.
 * Names and help texts from the tree pass through Roff on the way. The result is gathered in
 * memory, then sent to standard output or a file.
 */
#include <fstream>
#include <stdexcept>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/Commands.h"

// `zentoria man` writes the manual page, zentoria(6), from the command line itself: every subcommand
// and option with its help text, so the page never falls behind the program. The package installs it.
namespace {

// Text made safe for roff: backslashes and leading dots or quotes are taken literally, and hyphens
// are minus signs (so options can be copied from the page).
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        // A lone backslash would start a roff escape; \e prints one instead. With the hyphen rule
        // below, --data-dir comes out as \-\-data\-dir.
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // A dot or quote that begins a line marks a roff request, so the text would not be printed.
    // The zero-width \& in front makes it ordinary text.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// CLI11 leaves a subcommand with an empty group out of the help, and the page follows the same
// rule; the man command hides itself this way below.
bool Shown(const CLI::App* cmd) { return !cmd->get_group().empty(); }

void Options(std::ostream& page, const CLI::App& cmd) {
    for (const CLI::Option* opt : cmd.get_options()) {
        if (opt->get_group().empty() || opt->get_name() == "-h,--help" || opt->get_name() == "--help") continue;
        if (cmd.get_parent() && cmd.get_parent()->get_option_no_throw(opt->get_name())) continue;  // global ones are listed once
        page << ".TP\n.B " << Roff(opt->get_name());
        const std::string type = opt->get_type_name();
        // An option that takes no value is shown by its name alone.
        if (!type.empty() && opt->get_expected_max() > 0) page << " \\fI" << Roff(type) << "\\fR";
        page << "\n" << Roff(opt->get_description());
        if (!opt->get_default_str().empty()) page << " (default: " << Roff(opt->get_default_str()) << ")";
        if (opt->get_required()) page << " (required)";
        page << "\n";
    }
}

void Commands(std::ostream& page, const CLI::App& cmd, const std::string& prefix) {
    for (const CLI::App* sub : cmd.get_subcommands([](const CLI::App* s) { return Shown(s); })) {
        const std::string name = prefix.empty() ? sub->get_name() : prefix + " " + sub->get_name();
        const auto subs = sub->get_subcommands([](const CLI::App* s) { return Shown(s); });
        // Only a command without visible children gets a section: save is passed over, while the
        // recursion with prefix "save" yields "save decode" and its siblings.
        if (subs.empty()) {
            page << ".SS \"zentoria " << Roff(name) << "\"\n" << Roff(sub->get_description()) << ".\n";
            Options(page, *sub);
        }
        Commands(page, *sub, name);
    }
}

void WritePage(std::ostream& page, const CLI::App& root) {
    // The raw strings are roff already and bypass Roff, so hyphens and backslashes in them are
    // escaped by hand. Each block ends with a newline, because the request that follows must start
    // its own line.
    page << R"(.TH ZENTORIA 6 "" "Zentoria" "Games"
.SH NAME
zentoria \- run the electricity network of four regions
.SH SYNOPSIS
.B zentoria
[\fB\-\-data\-dir\fR \fIDIR\fR] [\fICOMMAND\fR [\fIOPTIONS\fR]]
.SH DESCRIPTION
Zentoria is an idle management game: a power plant, levelled from 1 to 100, feeds four regions whose
houses light up one by one as production grows. Every second the regions in the network pay their
income into the bank; the money buys the next power plant level and, once a region is lit, the next
region. The game saves whenever its window loses focus or closes, and on the next start credits what
the network earned while it was closed.
.PP
.B zentoria play
opens the game's window (where no display can be opened, 20 seconds of play without a window and a
screenshot,
.IR zentoria\-screenshot.png ,
in the current folder). The other commands play the game without a window, for pictures, simulations and the save file.
On the desktop: Esc closes the open panel, F11 toggles full screen, Ctrl+Q quits and saves.
.SH COMMANDS
)";
    Commands(page, root, "");
    page << R"(.SH GLOBAL OPTIONS
These may come before or after the command.
)";
    Options(page, root);
    page << R"(.SH FILES
.TP
.I $XDG_DATA_HOME/zentoria
The data folder (by default
.IR ~/.local/share/zentoria ),
created at the first start:
.I zt.save
(the save),
.I zt.save.bak
(the previous good save) and
.I prefs.json
(the preferences). A save that cannot be read is moved aside and the backup is used.
.SH ENVIRONMENT
.TP
.B ZENTORIA_DATA_DIR
Another data folder, unless \fB\-\-data\-dir\fR names one.
.TP
.B XDG_DATA_HOME
Where the data folder lives.
.TP
.B SDL_VIDEODRIVER
"offscreen" or "dummy" make \fBplay\fR run without a window.
.SH SIGNALS
SIGTERM, SIGINT (Ctrl+C) and SIGHUP save the game before it ends; a second one of the same kind ends
it at once.
.SH EXIT STATUS
0 on success, 1 when something failed while running (a file that cannot be written), 2 for a usage
error (an unknown option, a bad value, a malformed script).
)";
}

const Commands::Registrar registrar([](CLI::App& app) {
    auto out = std::make_shared<std::string>();
    auto* cmd = app.add_subcommand("man", "Write the manual page zentoria(6) in roff");
    cmd->group("");  // for packaging, not for players: kept out of the help
    cmd->add_option("--out", *out, "the file to write (default: standard output)");
    // Walking the tree here rather than at registration lets the page include subcommands added
    // after this one.
    cmd->callback([out, &app] {
        std::ostringstream page;
        WritePage(page, app);
        if (out->empty()) {
            std::cout << page.str();
            return;
        }
        CommandLine::CheckWritable("--out", *out);
        std::ofstream file(*out);
        // A failed open makes the write fail too. The flush brings out errors still hidden in the
        // buffer, which the destructor would swallow.
        if (!(file << page.str()) || !file.flush()) throw std::runtime_error("cannot write \"" + *out + "\"");
    });
});

}  // namespace
