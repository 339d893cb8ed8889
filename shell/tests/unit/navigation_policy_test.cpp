#include <gtest/gtest.h>

#include "platform/navigation_policy.hpp"
#include "tallowmere_page_fixture_assets.hpp"

namespace tallowmere::platform {
namespace {

// Pages "/index.html", "/settings.html" and "/docs/index.html", beside scripts, the worker,
// manifests, icons, fonts and a text file.
const EmbeddedAssetSet& build() {
    static const EmbeddedAssetSet set(embedded::page_fixture_assets);
    return set;
}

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
        EXPECT_EQ(may_show_as_page(c.url, build()), c.show) << c.url;
    }
}

// The page's own files load into it (scripts, its worker, icons) but are never the top document.
TEST(NavigationPolicy, ShowsOnlyTheBuildsPagesAsTheTopDocument) {
    const struct {
        const char* url;
        bool show;
    } cases[] = {
        {"tallowmere://localhost/index.html", true},
        {"tallowmere://localhost/settings", true},        // "/settings.html"
        {"tallowmere://localhost/docs/", true},           // "/docs/index.html"
        {"tallowmere://localhost/modes/m1?tab=2", true},  // a route: answered with "/index.html"
        {"tallowmere://localhost/assets/", true},         // a folder: answered with "/index.html"
        {"tallowmere://localhost/sw.js", false},
        {"tallowmere://localhost/sw.js?v=2#top", false},
        {"tallowmere://localhost/s%77.js", false},  // percent-encoded, the same file
        {"tallowmere://localhost/manifest.json", false},
        {"tallowmere://localhost/manifest.webmanifest", false},  // sent as text/html, still no page
        {"tallowmere://localhost/registerSW.js", false},
        {"tallowmere://localhost/robots.txt", false},
        {"tallowmere://localhost/favicon.ico", false},
        {"tallowmere://localhost/tallowmere-logo.svg", false},
        {"tallowmere://localhost/assets/index-Ab12Cd34.js", false},
        {"tallowmere://localhost/assets/font-1a2b3c4d.woff2", false},
        {"tallowmere://localhost//assets//ab.js", false},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(may_navigate_to(c.url)) << c.url;
        EXPECT_EQ(may_show_as_page(c.url, build()), c.show) << c.url;
    }
}

TEST(NavigationPolicy, OffersInTheContextMenuOnlyWhatTheWindowWouldDoWithAnAddress) {
    const struct {
        const char* url;
        bool open;
        bool download;
    } cases[] = {
        {"tallowmere://localhost/chat", true, false},
        {"tallowmere://localhost/sw.js", false, false},
        {"tallowmere://localhost/manifest.json", false, false},
        {"https://example.com/", false, false},
        {"file:///etc/hostname", false, false},
        {"data:text/plain,notes", false, true},
        {"blob:tallowmere://localhost/7d3c0c9e", false, true},
        {"blob:https://example.com/7d3c0c9e", false, false},
        {"", false, false},
        // Images: those the page made itself may be saved, never one fetched from its address.
        {"data:image/png;base64,iVBO", false, true},
        {"https://example.com/cat.png", false, false},
        {"tallowmere://localhost/favicon.png", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(may_offer_menu_action(MenuAction::Open, c.url, build()), c.open) << c.url;
        EXPECT_EQ(may_offer_menu_action(MenuAction::Download, c.url, build()), c.download) << c.url;
        EXPECT_EQ(may_save_download(c.url), c.download) << c.url;
        EXPECT_FALSE(may_offer_menu_action(MenuAction::OpenInNewWindow, c.url, build())) << c.url;
    }
}

}  // namespace
}  // namespace tallowmere::platform
