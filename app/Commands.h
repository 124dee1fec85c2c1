#pragma once
#include <CLI/CLI.hpp>
#include <functional>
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

private:
    static std::vector<Adder>& List() {
        static std::vector<Adder> list;
        return list;
    }
};
