#pragma once

#include <span>
#include <string_view>

namespace tallowmere::permission_data {

// One command set as written down: its commands and the commands its default set allows.
struct CommandSetData {
    std::string_view manifest;
    std::span<const std::string_view> commands;
    std::span<const std::string_view> default_allowed;  // command names
    std::string_view scope_description;
};

// The command sets in catalogue order, without "core" (which only names default sets) and
// without the file-system scopes (see below).
std::span<const CommandSetData> command_sets();

// The nine sets the "core" manifest's default set names.
std::span<const std::string_view> core_default_sets();

// File system: base folders (placeholder is "$" + upper case) and the extra named sets.
std::span<const std::string_view> fs_base_folders();

struct NamedSetData {
    std::string_view identifier;
    std::span<const std::string_view> permissions;
};
std::span<const NamedSetData> fs_extra_sets();
std::span<const std::string_view> fs_default_set();

}  // namespace tallowmere::permission_data
