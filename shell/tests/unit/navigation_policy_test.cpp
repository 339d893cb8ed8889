#include <gtest/gtest.h>

#include "platform/navigation_policy.hpp"

namespace tallowmere::platform {
namespace {

TEST(NavigationPolicy, KeepsEveryFrameAndTheTopLevelPageInsideTheApplication) {
    const struct {
        const char* url;
        bool load;  // may_navigate_to
        bool show;  // may_show_as_page
    } cases[] = {
        {"tallowmere://localhost/", true, true},
        {"tallowmere://localhost/chat?x=1#m", true, true},
        {"TALLOWMERE://LOCALHOST/settings", true, true},
        {"about:srcdoc", true, false},
        {"about:blank", false, false},
        {"about:blank#top", false, false},
        // Download links of the page: may start, never shown as the page.
        {"data:text/plain;charset=utf-8,notes", true, false},
        {"DATA:image/png;base64,iVBO", true, false},
        {"blob:tallowmere://localhost/7d3c0c9e-1b2a-4c5d-9e8f-0a1b2c3d4e5f", true, false},
        // Outside sites, other hosts of the scheme, dropped files, other schemes.
        {"https://example.com/", false, false},
        {"http://127.0.0.1:8787/sharegpt", false, false},
        {"blob:https://example.com/7d3c0c9e", false, false},
        {"blob:", false, false},
        {"tallowmere://localhost.example.com/", false, false},
        {"tallowmere://localhost:8080/", false, false},
        {"tallowmere://user@localhost/", false, false},
        {"tallowmere://other/", false, false},
        {"file:///etc/passwd", false, false},
        {"about:config", false, false},
        {"about:srcdocs", false, false},
        {"javascript:alert(1)", false, false},
        {"mailto:someone@example.com", false, false},
        {"ftp://example.com/", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(may_navigate_to(c.url), c.load) << c.url;
        EXPECT_EQ(may_show_as_page(c.url), c.show) << c.url;
    }
}

}  // namespace
}  // namespace tallowmere::platform
