#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace zt {

// The name of a scene object: it reads as the std::string it is, and every name given to an object is
// counted (Renamings()), so that what keeps the objects it found by name knows when a name may have
// moved to another object. Give a name by assignment; text edits in place (+=, append) go uncounted.
class ObjectName : public std::string {
public:
    ObjectName() = default;
    ObjectName(std::string text) : std::string(std::move(text)) {}  // NOLINT(google-explicit-constructor)
    ObjectName(const char* text) : std::string(text) {}             // NOLINT(google-explicit-constructor)
    ObjectName(const ObjectName&) = default;
    ObjectName(ObjectName&&) = default;
    ~ObjectName() = default;

    ObjectName& operator=(std::string text) {
        std::string::operator=(std::move(text));
        ++_renamings;
        return *this;
    }
    ObjectName& operator=(const char* text) { return *this = std::string(text); }
    ObjectName& operator=(const ObjectName& other) { return *this = static_cast<const std::string&>(other); }
    ObjectName& operator=(ObjectName&& other) { return *this = static_cast<std::string&&>(std::move(other)); }

    // How many names were given to objects since the start.
    static std::uint64_t Renamings() { return _renamings; }

private:
    static inline std::uint64_t _renamings = 0;
};

}  // namespace zt
