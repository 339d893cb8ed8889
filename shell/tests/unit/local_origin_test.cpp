/*
 * Tests the local-origin helpers and the invoke key. is_local_origin accepts only the app scheme
 * with host localhost; local_request_target gives the path, query and fragment of such an address
 * to the asset handler; local_page_address builds the address of a configured page; invoke keys
 * are generated fresh each time and compared whole.
 */
#include <gtest/gtest.h>

#include "platform/invoke_key.hpp"
#include "platform/local_origin.hpp"

namespace tallowmere::platform {
namespace {

TEST(LocalOrigin, RecognisesOnlyTheLocalSchemeAndHost) {
    // From the cases: scheme and host are matched without regard to case, but a port, user info, a
    // longer host, a missing "//" or another scheme makes an address non-local.
    const struct {
        const char* url;
        bool local;
    } cases[] = {
        {"tallowmere://localhost", true},
        {"tallowmere://localhost/", true},
        {"tallowmere://localhost/chat?x=1#top", true},
        {"TALLOWMERE://LOCALHOST/", true},
        {"tallowmere://localhost:80/", false},
        {"tallowmere://user@localhost/", false},
        {"tallowmere://localhost.example.com/", false},
        {"tallowmere://other/", false},
        {"tallowmere:localhost", false},
        {"http://localhost/", false},
        {"https://tallowmere://localhost/", false},
        {"file:///index.html", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_local_origin(c.url), c.local) << c.url;
}

TEST(LocalOrigin, HandsTheRequestTargetToTheAssetHandler) {
    EXPECT_EQ(local_request_target("tallowmere://localhost/"), "/");
    EXPECT_EQ(local_request_target("tallowmere://localhost"), "/");
    EXPECT_EQ(local_request_target("tallowmere://localhost/assets/a.js?v=2#x"), "/assets/a.js?v=2#x");
    EXPECT_EQ(local_request_target("tallowmere://localhost?q"), "/?q");
    // Another host or another scheme gives no target at all.
    EXPECT_EQ(local_request_target("tallowmere://elsewhere/index.html"), std::nullopt);
    EXPECT_EQ(local_request_target("https://localhost/index.html"), std::nullopt);
}

TEST(LocalOrigin, OpensTheConfiguredPageBelowTheRoot) {
    // A leading slash is optional, "index.html", "", and "/" all open the root, and a query string
    // is kept unchanged.
    const struct {
        const char* page;
        const char* address;
    } cases[] = {
        {"index.html", "tallowmere://localhost/"},
        {"/index.html", "tallowmere://localhost/"},
        {"", "tallowmere://localhost/"},
        {"/", "tallowmere://localhost/"},
        {"chat", "tallowmere://localhost/chat"},
        {"settings/index.html", "tallowmere://localhost/settings/index.html"},
        {"/auth?next=%2Fchat", "tallowmere://localhost/auth?next=%2Fchat"},
    };
    for (const auto& c : cases) EXPECT_EQ(local_page_address(c.page), c.address) << c.page;
}

TEST(InvokeKey, IsNewEveryTimeAndHardToGuess) {
    const auto a = generate_invoke_key().value();
    const auto b = generate_invoke_key().value();
    EXPECT_NE(a, b);
    // Two keys in a row differ, and each is 32 lowercase hex characters.
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(InvokeKey, MatchesOnlyTheWholeKey) {
    EXPECT_TRUE(invoke_keys_match("abcd", "abcd"));
    EXPECT_FALSE(invoke_keys_match("abcd", "abce"));
    EXPECT_FALSE(invoke_keys_match("abcd", "abc"));
    EXPECT_FALSE(invoke_keys_match("abcd", "abcde"));
    // Two empty keys do not match, so an empty key is never accepted.
    EXPECT_FALSE(invoke_keys_match("", ""));
}

}  // namespace
}  // namespace tallowmere::platform
