/*
 * Keeps a process-wide map from id to GLib timeout source, so each id has at most one pending
 * task. schedule_on_main_loop removes any earlier source before adding the new one. GLib calls
 * release to delete the Pending after it fires or when it is removed. The map has no lock, so all
 * calls belong on the main-loop thread.
 */
#include <glib.h>

#include <map>
#include <memory>
#include <string>

#include "platform/linux/glib_timer.hpp"

namespace tallowmere::platform {
namespace {

struct Pending {
    std::string id;
    std::function<void()> task;
};

// A function-local static, created on first use.
std::map<std::string, guint, std::less<>>& pending_sources() {
    static std::map<std::string, guint, std::less<>> sources;
    return sources;
}

gboolean fire(gpointer data) {
    auto* pending = static_cast<Pending*>(data);
    // The entry is erased before the task runs. A task that reschedules under its own id therefore
    // keeps its new entry.
    pending_sources().erase(pending->id);
    pending->task();
    return G_SOURCE_REMOVE;
}

void release(gpointer data) { delete static_cast<Pending*>(data); }

}  // namespace

void schedule_on_main_loop(std::string_view id, std::chrono::milliseconds delay, std::function<void()> task) {
    auto& sources = pending_sources();
    if (const auto it = sources.find(id); it != sources.end()) {
        // Removing the source makes GLib call release on the old Pending, so its task never runs.
        g_source_remove(it->second);
        sources.erase(it);
    }
    auto* pending = new Pending{std::string(id), std::move(task)};
    const auto source =
        g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(delay.count()), fire, pending, release);
    sources.emplace(std::string(id), source);
}

}  // namespace tallowmere::platform
