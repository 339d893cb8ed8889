#include "platform/linux/webkit_parts.hpp"

namespace tallowmere::platform::linux_backend {

void set_default_icon(const WindowIcon& icon) {
    if (icon.width <= 0 || icon.height <= 0 ||
        icon.rgba.size() != static_cast<std::size_t>(icon.width) * icon.height * 4)
        return;
    // The pixels stay in constant data; the pixbuf only points at them.
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(icon.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, icon.width, icon.height,
                                                 icon.width * 4, nullptr, nullptr);
    gtk_window_set_default_icon(pixbuf);
    g_object_unref(pixbuf);
}

}  // namespace tallowmere::platform::linux_backend
