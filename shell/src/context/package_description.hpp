/*
 * Declares the parsed semantic version and the package description that embeds it. Both use
 * defaulted member-wise equality, so versions differing only in build metadata compare unequal.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallowmere {

struct SemanticVersion {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::string pre_release;
    std::string build;

    bool operator==(const SemanticVersion&) const = default;
};

// "MAJOR.MINOR.PATCH[-pre][+build]"; nothing for anything else.
std::optional<SemanticVersion> parse_semantic_version(std::string_view text);

struct PackageDescription {
    std::string name;
    SemanticVersion version;
    std::string authors;
    std::string description;
    std::string package_name;

    bool operator==(const PackageDescription&) const = default;
};

}  // namespace tallowmere
