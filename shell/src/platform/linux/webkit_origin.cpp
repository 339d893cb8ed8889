// Answers the webview's requests for the local origin from the embedded asset set.
#include <cstdint>
#include <string>
#include <vector>

#include "context/asset_response.hpp"
#include "platform/linux/webkit_parts.hpp"
#include "platform/local_origin.hpp"

namespace tallowmere::platform::linux_backend {
namespace {

// Ends the request with a not-found I/O error that carries the message; serve uses it only for
// addresses outside the local origin.
void fail(WebKitURISchemeRequest* request, const char* message) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, message);
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
}

// Answers one request of the local scheme. The address is reduced to a target within the origin,
// and the asset set returns the body, status and content type for it. The body then becomes a
// stream response. When the asset set fell back to another key, the debug log names the key that
// was served.
void serve(WebKitURISchemeRequest* request, gpointer data) {
    const auto& assets = *static_cast<const EmbeddedAssetSet*>(data);
    const char* uri = webkit_uri_scheme_request_get_uri(request);
    const auto target = local_request_target(uri != nullptr ? uri : "");
    if (!target) return fail(request, "not a page of the local origin");

    AssetResponse answer = respond_to_asset_request(assets, *target);
    if (answer.fallbacks > 0)
        g_debug("local origin: %s not found as asked, served %.*s", target->c_str(),
                static_cast<int>(answer.served_key.size()), answer.served_key.data());

    // The decoded bytes live exactly as long as the response reads them.
    auto* body = new std::vector<std::uint8_t>(std::move(answer.body));
    const auto size = static_cast<gint64>(body->size());
    GBytes* bytes = g_bytes_new_with_free_func(
        body->data(), body->size(), [](gpointer p) { delete static_cast<std::vector<std::uint8_t>*>(p); }, body);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    g_bytes_unref(bytes);

    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, size);
    g_object_unref(stream);
    webkit_uri_scheme_response_set_status(response, static_cast<guint>(answer.status), nullptr);
    webkit_uri_scheme_response_set_content_type(response, answer.content_type.c_str());
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
}

}  // namespace

void register_local_origin(WebKitWebContext* context, const EmbeddedAssetSet& assets) {
    const std::string scheme(kLocalScheme);
    // The asset set is passed by pointer with no destroy function, so it must outlive the context.
    webkit_web_context_register_uri_scheme(context, scheme.c_str(), serve, const_cast<EmbeddedAssetSet*>(&assets),
                                           nullptr);
    // Secure, so pages of the local origin count as a secure context; CORS-enabled, so
    // cross-origin fetches to it follow CORS rules instead of being refused.
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace tallowmere::platform::linux_backend
