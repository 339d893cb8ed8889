#pragma once
// Pieces of the WebKitGTK backend; only files in this folder include it.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <string>

#include "context/embedded_assets.hpp"
#include "platform/command_router.hpp"
#include "platform/event_loop.hpp"
#include "platform/page_recovery.hpp"
#include "platform/result.hpp"
#include "platform/shell_app.hpp"

namespace tallowmere::platform {

struct NativeWebView {
    WebKitWebContext* context = nullptr;
    WebKitWebView* view = nullptr;
};

}  // namespace tallowmere::platform

namespace tallowmere::platform::linux_backend {

// The web context: web data under `data_dir`, web-process sandbox on, the local origin served
// from `assets`.
Result<WebKitWebContext*> create_web_context(const std::filesystem::path& data_dir, const EmbeddedAssetSet& assets);
void register_local_origin(WebKitWebContext* context, const EmbeddedAssetSet& assets);
// Downloads land in the user's download folder under a free name; the page hears how each ended.
void save_downloads(WebKitWebContext* context);

// Page scripts at document start and the command bridge for the view created with it.
struct BridgeBinding {
    const CommandRouter* router = nullptr;
    WebKitWebView* view = nullptr;
    std::string window_label;
    std::string webview_label;
};
WebKitUserContentManager* create_content_manager(const ShellApp& app, BridgeBinding* binding);

// What the shell keeps for one webview, for as long as the view lives.
struct ViewState {
    const EmbeddedAssetSet* assets = nullptr;  // the application's pages
    PageRecovery recovery;
    bool process_gone = false;                            // the page's process ended and no reload follows
    GtkWidget* notice = nullptr;                          // shown once the window gave up reloading
    bool leaving = false;                                 // the window closes: the page is being let go
    std::function<void()> left;                           // called once the page has gone
    GCancellable* pending = nullptr;                      // what the leaving page waits for
    GtkFileChooserNative* chooser = nullptr;              // the page's open file chooser
    WebKitFileChooserRequest* chooser_request = nullptr;  // what it answers

    ~ViewState();
};
ViewState& view_state(WebKitWebView* view);

// The window's webview as `settings` ask (drops on it, and leaving the application's pages,
// found in `assets`, never).
WebKitWebView* create_web_view(WebKitWebContext* context, WebKitUserContentManager* content,
                               const WindowSettings& settings, bool controlled_by_automation,
                               const EmbeddedAssetSet& assets);

// When the page's process ends, the page is loaded again, a few times in a row at most; then
// the window says it cannot, and offers another try.
void recover_from_crashes(WebKitWebView* view);

// The empty document a closing window's page is sent to, so that its hide handlers run.
inline constexpr const char* kLeftPage = "about:blank";
inline bool is_left_page(const char* uri) { return uri != nullptr && g_str_equal(uri, kLeftPage); }

// Lets the page go before the window closes: it runs its hide handlers (`visibilitychange`,
// `pagehide`) and what they store reaches WebKit's network process, which keeps local storage.
// `done` is called once, when that is over or the page is gone; the caller bounds the wait.
void let_page_leave(WebKitWebView* view, std::function<void()> done);
// Ends the page's leaving now, if it is under way.
void finish_leaving(WebKitWebView* view);

// The page's file chooser opens beside the window rather than modal over it, so that the window
// still hears its close; the page takes no input while it is open.
void choose_files_beside_the_window(WebKitWebView* view);
// Closes the view's file chooser, if one is open, as if the user cancelled it.
void close_file_chooser(WebKitWebView* view);

// Drops on `view` bring the page text, never an address for WebKit to open.
void take_drops_as_text(WebKitWebView* view);

// The shell's default window icon from RGBA pixels kept in constant data.
void set_default_icon(const WindowIcon& icon);

}  // namespace tallowmere::platform::linux_backend
