#pragma once
#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

// Each subcommand file registers itself here at start-up, so main() stays a thin list-free shell.
class Commands {
public:
    using Adder = std::function<void(CLI::App&)>;
    struct Registrar {
        explicit Registrar(Adder add) { List().push_back(std::move(add)); }
    };
    static void AddAll(CLI::App& app) {
        for (auto& add : List()) add(app);
    }
    // The folder the player named with --data-dir, empty when none was named.
    static std::string DataDirOption(const CLI::App& app) {
        auto* dir = app.get_option_no_throw("--data-dir");
        return dir && dir->count() ? dir->as<std::string>() : std::string();
    }

private:
    static std::vector<Adder>& List() {
        static std::vector<Adder> list;
        return list;
    }
};
