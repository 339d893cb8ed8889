#pragma once
// Test builds only: lets WebKitWebDriver drive the window's webview. Defined in a library of
// its own that the shipped program does not link.
#include <memory>

#include "platform/event_loop.hpp"

namespace tallowmere::platform {

std::shared_ptr<WebViewExtension> webdriver_extension();

}  // namespace tallowmere::platform
