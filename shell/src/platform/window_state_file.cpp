/*
 * Converts a map of window states by label to and from JSON and keeps it in a file. Reading parses
 * the whole document without exceptions and rejects it at the first bad entry. Writing serialises
 * every entry into a temporary file and renames it over the target.
 */
#include "platform/window_state_file.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>

namespace tallowmere::platform {
namespace {

using Json = nlohmann::ordered_json;

// A JSON integer held as unsigned may exceed int64, so each kind is read as itself and then
// checked against the target type's range.
template <typename Int>
bool read_integer(const Json& object, const char* key, Int& out) {
    const auto it = object.find(key);
    // A float such as 800.0 fails is_number_integer and counts as missing.
    if (it == object.end() || !it->is_number_integer()) return false;
    const auto fits = [&out](auto v) {
        // std::in_range compares across signedness without converting, so -1 read into an unsigned
        // member fails instead of wrapping.
        if (!std::in_range<Int>(v)) return false;
        out = static_cast<Int>(v);
        return true;
    };
    return it->is_number_unsigned() ? fits(it->get<std::uint64_t>()) : fits(it->get<std::int64_t>());
}

bool read_bool(const Json& object, const char* key, bool& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

Result<WindowState> parse_one(const std::string& label, const Json& object) {
    if (!object.is_object()) return Error{"entry \"" + label + "\" is not an object"};
    WindowState s;
    // All ten members must be present and of the right kind. The && chain stops at the first
    // failure, and the partly filled state is then dropped.
    const bool complete = read_integer(object, "width", s.width) && read_integer(object, "height", s.height) &&
                          read_integer(object, "x", s.x) && read_integer(object, "y", s.y) &&
                          read_integer(object, "prev_x", s.prev_x) && read_integer(object, "prev_y", s.prev_y) &&
                          read_bool(object, "maximized", s.maximized) && read_bool(object, "visible", s.visible) &&
                          read_bool(object, "decorated", s.decorated) && read_bool(object, "fullscreen", s.fullscreen);
    if (!complete) return Error{"entry \"" + label + "\" has a missing or mistyped member"};
    return s;
}

}  // namespace

Result<WindowStateMap> parse_window_state(std::string_view text) {
    // With exceptions off, bad JSON comes back as a discarded value instead of throwing.
    const Json document = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return Error{"not valid JSON"};
    if (!document.is_object()) return Error{"not a JSON object"};
    WindowStateMap states;
    for (const auto& [label, value] : document.items()) {
        auto parsed = parse_one(label, value);
        // One bad entry rejects the whole file; no partial map is returned.
        if (!parsed) return parsed.error();
        states.emplace(label, parsed.value());
    }
    return states;
}

std::string serialise_window_state(const WindowStateMap& states) {
    Json document = Json::object();
    for (const auto& [label, s] : states) {
        Json entry = Json::object();
        // ordered_json keeps members in insertion order, so each entry is written in this fixed
        // order; dump(2) indents by two spaces.
        entry["width"] = s.width;
        entry["height"] = s.height;
        entry["x"] = s.x;
        entry["y"] = s.y;
        entry["prev_x"] = s.prev_x;
        entry["prev_y"] = s.prev_y;
        entry["maximized"] = s.maximized;
        entry["visible"] = s.visible;
        entry["decorated"] = s.decorated;
        entry["fullscreen"] = s.fullscreen;
        document[label] = std::move(entry);
    }
    return document.dump(2);
}

Result<WindowStateMap> read_window_state_file(const std::filesystem::path& file) {
    std::error_code ec;
    // A file that does not exist, or whose existence can't be checked, reads as no saved windows,
    // not as an error.
    if (!std::filesystem::exists(file, ec)) return WindowStateMap{};
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{"cannot open " + file.string() + ": " + std::strerror(errno)};
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = parse_window_state(text.str());
    if (!parsed) return Error{file.string() + ": " + parsed.error().message};
    return parsed;
}

Status write_window_state_file(const std::filesystem::path& file, const WindowStateMap& states) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return Error{"cannot create " + file.parent_path().string() + ": " + ec.message()};
    auto temporary = file;
    // The new contents go to a .tmp file beside the target, and only a complete write is renamed
    // over it, so a failed write leaves the old file whole.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << serialise_window_state(states);
        out.flush();
        if (!out) return Error{"cannot write " + temporary.string()};
    }
    // The stream closed at the end of the block above, so rename swaps in the finished file in one
    // step.
    std::filesystem::rename(temporary, file, ec);
    if (ec) return Error{"cannot replace " + file.string() + ": " + ec.message()};
    return ok();
}

}  // namespace tallowmere::platform
