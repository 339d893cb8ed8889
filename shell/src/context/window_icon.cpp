/*
 * Builds the default icon from the generated width, height and pixel constants.
 */
#include "context/window_icon.hpp"

#include "window_icon_pixels.hpp"

namespace tallowmere {

WindowIcon default_window_icon() noexcept {
    return {generated::kWindowIconWidth, generated::kWindowIconHeight, generated::kWindowIconRgba};
}

}  // namespace tallowmere
