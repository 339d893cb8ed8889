#pragma once
// What command sets may see and do with a shell window; the backend implements it.
#include <cstdint>
#include <string_view>

namespace tallowmere::platform {

struct WindowGeometry {
    std::uint32_t width = 0;  // inner size
    std::uint32_t height = 0;
    std::int32_t x = 0;  // outer position
    std::int32_t y = 0;
    bool maximized = false;
    bool visible = true;
    bool decorated = true;
    bool fullscreen = false;
};

enum class WindowEvent { Moved, Resized, StateChanged, CloseRequested };

class Window {
public:
    virtual ~Window() = default;
    [[nodiscard]] virtual std::string_view label() const = 0;
    [[nodiscard]] virtual WindowGeometry geometry() const = 0;
    // True when the rectangle overlaps a monitor that is connected now.
    [[nodiscard]] virtual bool is_on_screen(std::int32_t x, std::int32_t y, std::uint32_t width,
                                            std::uint32_t height) const = 0;
    virtual void set_inner_size(std::uint32_t width, std::uint32_t height) = 0;
    virtual void set_position(std::int32_t x, std::int32_t y) = 0;
    virtual void set_maximized(bool maximized) = 0;
    virtual void set_decorated(bool decorated) = 0;
    virtual void set_fullscreen(bool fullscreen) = 0;
    virtual void set_visible(bool visible) = 0;
};

}  // namespace tallowmere::platform
