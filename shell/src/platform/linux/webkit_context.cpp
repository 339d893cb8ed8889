/*
 * Creates the web context that the shell's webviews share: website data goes in data_dir and the
 * cache in its cache subfolder, web processes run sandboxed, the local origin is served from the
 * embedded assets, and downloads go through save_downloads. A data folder that cannot be made, or
 * a context that is not created, comes back as an Error.
 */
#include <cstdlib>
#include <system_error>

#include "platform/linux/webkit_parts.hpp"
#include "platform/local_origin.hpp"
#include "platform/rendering_path.hpp"

namespace tallowmere::platform::linux_backend {

Result<WebKitWebContext*> create_web_context(const std::filesystem::path& data_dir, const EmbeddedAssetSet& assets) {
    std::error_code ec;
    std::filesystem::create_directories(data_dir, ec);
    if (ec) return Error{"cannot create the web data folder " + data_dir.string() + ": " + ec.message()};
    const auto cache_dir = data_dir / "cache";
    // Read by the web processes this context starts; a value the user set is kept.
    if (rendering_path_here() == RenderingPath::cpu) ::setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", 0);

    WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
        "base-data-directory", data_dir.c_str(), "base-cache-directory", cache_dir.c_str(), nullptr);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
    // The context holds its own reference to the data manager, so this one is dropped at once.
    g_object_unref(data);
    if (context == nullptr) return Error{"the web context could not be created"};

    webkit_web_context_set_sandbox_enabled(context, TRUE);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    register_local_origin(context, assets);
    save_downloads(context);
    return context;
}

}  // namespace tallowmere::platform::linux_backend
