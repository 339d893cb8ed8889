// The page's downloads (export files, modes.json, images): each lands in the user's download
// folder under a name no file holds yet, and the page hears how it ended. Nothing else is saved.
#include <cstdio>
#include <set>
#include <string>
#include <system_error>

#include "platform/app_dirs.hpp"
#include "platform/download_names.hpp"
#include "platform/linux/webkit_parts.hpp"
#include "platform/navigation_policy.hpp"
#include "platform/page_scripts.hpp"

namespace tallowmere::platform::linux_backend {
namespace {

// Destinations handed out whose download has not ended: until it ends its file may not exist
// yet, and a second download of the same name must not be given it too.
struct DownloadDestinations {
    std::set<std::filesystem::path> in_flight;
};

struct DownloadTarget {
    DownloadDestinations* destinations = nullptr;
    std::filesystem::path path;
    bool failed = false;

    void release() {
        if (destinations != nullptr) destinations->in_flight.erase(path);
        destinations = nullptr;
    }
    ~DownloadTarget() { release(); }
};

constexpr const char* kTargetKey = "tallowmere-download-target";

DownloadTarget& target_of(WebKitDownload* download) {
    return *static_cast<DownloadTarget*>(g_object_get_data(G_OBJECT(download), kTargetKey));
}

void tell_page(WebKitDownload* download, const std::string& script) {
    WebKitWebView* view = webkit_download_get_web_view(download);
    if (view == nullptr) return;
    const std::string world(page_scripts::kBridgeWorld);
    webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), world.c_str(),
                                        nullptr, nullptr, nullptr, nullptr);
}

Result<std::filesystem::path> destination_for(const DownloadDestinations& destinations, const char* suggested) {
    auto folder = user_download_dir();
    if (!folder) return folder;
    std::error_code ec;
    std::filesystem::create_directories(folder.value(), ec);
    if (!std::filesystem::is_directory(folder.value(), ec)) return Error{folder.value().string() + " is not a folder"};
    // A link of the name counts, dangling or not: the download must not write through it.
    const auto taken = [&](const std::string& name) {
        const auto path = folder.value() / name;
        return destinations.in_flight.count(path) > 0 ||
               std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    };
    const auto name = free_download_name(safe_download_name(suggested != nullptr ? suggested : ""), taken);
    if (!name) return Error{"every copy of the name is taken in " + folder.value().string()};
    return folder.value() / *name;
}

gboolean decide_destination(WebKitDownload* download, gchar* suggested, gpointer data) {
    auto& destinations = *static_cast<DownloadDestinations*>(data);
    const auto path = destination_for(destinations, suggested);
    gchar* uri = path ? g_filename_to_uri(path.value().c_str(), nullptr, nullptr) : nullptr;
    if (uri == nullptr) {
        std::fprintf(stderr, "download: cannot save %s: %s\n", suggested,
                     path ? "not a file name" : path.error().message.c_str());
        webkit_download_cancel(download);
        return TRUE;
    }
    // Should the name be taken after all by the time the file is made, the download fails
    // and says so rather than replacing that file.
    webkit_download_set_allow_overwrite(download, FALSE);
    webkit_download_set_destination(download, uri);
    g_free(uri);
    auto& target = target_of(download);
    target.destinations = &destinations;
    target.path = path.value();
    destinations.in_flight.insert(target.path);
    return TRUE;
}

void on_failed(WebKitDownload* download, GError* error, gpointer) {
    target_of(download).failed = true;
    std::fprintf(stderr, "download: failed: %s\n", error != nullptr ? error->message : "");
    tell_page(download, page_scripts::download_report(false));
}

// Also follows a failure; only a download that did not fail is reported as done here.
void on_finished(WebKitDownload* download, gpointer) {
    auto& target = target_of(download);
    target.release();
    if (!target.failed) tell_page(download, page_scripts::download_report(true));
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer destinations) {
    // Whatever asked for it, nothing is fetched from an address to be saved: only what the page
    // itself carries in its download links.
    const char* uri = webkit_uri_request_get_uri(webkit_download_get_request(download));
    if (uri == nullptr || !may_save_download(uri)) {
        g_debug("download: refused to save %s: not one of the page's own files", uri != nullptr ? uri : "(no address)");
        webkit_download_cancel(download);
        return;
    }
    g_object_set_data_full(G_OBJECT(download), kTargetKey, new DownloadTarget{},
                           [](gpointer p) { delete static_cast<DownloadTarget*>(p); });
    g_signal_connect(download, "decide-destination", G_CALLBACK(decide_destination), destinations);
    g_signal_connect(download, "failed", G_CALLBACK(on_failed), nullptr);
    g_signal_connect(download, "finished", G_CALLBACK(on_finished), nullptr);
    tell_page(download, page_scripts::download_start_report());
}

}  // namespace

void save_downloads(WebKitWebContext* context) {
    // One for the process: downloads may outlive the context that started them.
    static DownloadDestinations destinations;
    g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), &destinations);
}

}  // namespace tallowmere::platform::linux_backend
