/*
 * Exercises the single-instance guard. claim_instance either takes a profile folder, returning an
 * instance that keeps a lock file and a user-only Unix socket there, or, when the profile is
 * already held, sends the running program a one-line show request carrying the later start's
 * activation token and waits for its answer. The running side is played by answer_next on a second
 * thread. It polls the instance's listener, accepts the caller with take_caller, feeds incoming
 * data to InstanceCaller::read_available until that reports Asked or Broken, and then answers. The
 * last two tests pin the request line format and how a caller reads a request that arrives in
 * pieces.
 */
#include "platform/single_instance.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "temp_dir.hpp"

namespace tallowmere::platform {
namespace {

using namespace std::chrono_literals;

// The bound on a test's own waits, generous for a loaded machine.
constexpr int kWaitMs = 30000;

// Answers the next later start on `instance` with `shown`; gives back the token it was sent.
std::string answer_next(const RunningInstance& instance, bool shown) {
    // poll returns 1 only when the listener has a connection waiting; a timeout (0) or an error
    // (-1) yields "(no caller)".
    pollfd waiting{instance.listener(), POLLIN, 0};
    if (::poll(&waiting, 1, kWaitMs) != 1) return "(no caller)";
    auto caller = take_caller(instance);
    if (!caller) return "(not taken)";
    // Loops because a request may arrive over several reads: More means keep waiting, and Asked
    // means a whole request line is in.
    while (true) {
        pollfd data{caller->connection(), POLLIN, 0};
        if (::poll(&data, 1, kWaitMs) != 1) return "(no request)";
        const auto heard = caller->read_available();
        if (heard == InstanceCaller::Heard::Broken) return "(broken)";
        if (heard == InstanceCaller::Heard::Asked) break;
    }
    // shown tells the later start whether the window was shown; only the closing-instance test
    // passes false.
    caller->answer(shown);
    // This is the token parsed from the request line, and it is empty when the request carried
    // none.
    return caller->activation_token();
}

TEST(SingleInstance, ClaimsAFreeProfileWithASocketForTheUserAlone) {
    TempDir home;
    const auto profile = home.path() / "data" / "com.tallowmere.app";
    // The second argument is the activation token the start passes on; it is empty here.
    auto claim = claim_instance(profile, "");
    ASSERT_TRUE(claim) << claim.error().message;
    ASSERT_TRUE(claim.value().has_value());
    struct stat socket {};
    ASSERT_EQ(::stat((profile / kInstanceSocketFile).c_str(), &socket), 0);
    EXPECT_TRUE(S_ISSOCK(socket.st_mode));
    // Only the owner's read and write bits may be set on the socket.
    EXPECT_EQ(socket.st_mode & 0777, 0600u);
    EXPECT_TRUE(std::filesystem::exists(profile / kInstanceLockFile));
    // Resetting ends the instance, and its socket file must go with it.
    claim.value().reset();
    EXPECT_FALSE(std::filesystem::exists(profile / kInstanceSocketFile)) << "an ended program leaves its socket";
}

TEST(SingleInstance, ALaterStartAsksTheRunningOneToShowItselfAndEnds) {
    TempDir home;
    auto first = claim_instance(home.path(), "");
    ASSERT_TRUE(first && first.value());
    const struct {
        const char* token;  // the later start's
        const char* heard;  // what the running one is given
    } cases[] = {
        {"", ""},
        {"launcher-1234_TIME5678", "launcher-1234_TIME5678"},
        // Not a token: spaces, a line break, control characters are dropped, not passed on.
        {"two words", ""},
        {"line\nshow evil", ""},
        {"bell\a", ""},
    };
    // A responder thread is started before each later claim so that its request gets answered; the
    // join comes before heard is read, so the two threads never touch heard at once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        std::string heard;
        std::thread running([&] { heard = answer_next(*first.value(), true); });
        auto later = claim_instance(home.path(), c.token);
        running.join();
        ASSERT_TRUE(later) << later.error().message;
        // An empty value means the later start handed over to the running one rather than taking
        // the profile.
        EXPECT_FALSE(later.value().has_value()) << "the later start took the profile too";
        // Tokens with a space, a line break or a control character arrive as an empty token, not
        // as the raw text.
        EXPECT_EQ(heard, c.heard);
    }
}

TEST(SingleInstance, ALaterStartTakesTheProfileOnceAClosingOneHasEnded) {
    TempDir home;
    auto first = claim_instance(home.path(), "");
    ASSERT_TRUE(first && first.value());
    // Answering false says the window was not shown; after that the first instance is reset, and
    // the later claim is expected to get the profile rather than end.
    std::thread closing([&] {
        answer_next(*first.value(), false);
        first.value().reset();  // its data written, it ends
    });
    auto later = claim_instance(home.path(), "");
    closing.join();
    ASSERT_TRUE(later) << later.error().message;
    EXPECT_TRUE(later.value().has_value());
}

TEST(SingleInstance, SaysSoWhenTheRunningOneDoesNotAnswer) {
    TempDir home;
    auto hung = claim_instance(home.path(), "");
    ASSERT_TRUE(hung && hung.value());
    // The third argument bounds the wait; nothing answers hung's socket, so after 300 ms the claim
    // fails with an error naming the profile folder and saying it does not answer.
    auto later = claim_instance(home.path(), "", 300ms);
    ASSERT_FALSE(later);
    EXPECT_NE(later.error().message.find("already running on " + home.path().string()), std::string::npos)
        << later.error().message;
    EXPECT_NE(later.error().message.find("does not answer"), std::string::npos) << later.error().message;
}

// A program killed outright leaves its socket; the lock went with it.
TEST(SingleInstance, TakesAProfileWhoseLastProgramEndedWithoutClearingUp) {
    TempDir home;
    const auto socket = home.path() / kInstanceSocketFile;
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socket.c_str());
    // bind creates the socket file; closing without unlinking leaves the file behind with nothing
    // listening and no lock held.
    ASSERT_EQ(::bind(left, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(left);
    ASSERT_TRUE(std::filesystem::exists(socket));

    // The claim must succeed despite the stale socket file, and the new instance must then serve a
    // later start.
    auto claim = claim_instance(home.path(), "");
    ASSERT_TRUE(claim) << claim.error().message;
    ASSERT_TRUE(claim.value().has_value());
    std::string heard;
    std::thread running([&] { heard = answer_next(*claim.value(), true); });
    auto later = claim_instance(home.path(), "again_TIME1");
    running.join();
    ASSERT_TRUE(later) << later.error().message;
    EXPECT_FALSE(later.value().has_value());
    EXPECT_EQ(heard, "again_TIME1");
}

// A profile deep enough that its socket's path does not fit an address.
TEST(SingleInstance, WorksInAProfileWithAVeryLongPath) {
    TempDir home;
    // The two 80-character folder names alone exceed sockaddr_un's sun_path, so the socket's full
    // path cannot be bound directly.
    const auto profile = home.path() / std::string(80, 'a') / std::string(80, 'b');
    auto first = claim_instance(profile, "");
    ASSERT_TRUE(first) << first.error().message;
    ASSERT_TRUE(first.value().has_value());
    std::string heard;
    std::thread running([&] { heard = answer_next(*first.value(), true); });
    auto later = claim_instance(profile, "deep");
    running.join();
    ASSERT_TRUE(later) << later.error().message;
    EXPECT_FALSE(later.value().has_value());
    EXPECT_EQ(heard, "deep");
}

TEST(InstanceRequest, IsOneLineThatTheRunningOneReadsBack) {
    const struct {
        const char* line;  // without its line break
        std::optional<std::string> token;
    } cases[] = {
        {"show", ""},
        {"show abc_TIME1", "abc_TIME1"},
        {"show ", std::nullopt},
        {"show a b", std::nullopt},
        {"shows", std::nullopt},
        {"quit", std::nullopt},
        {"", std::nullopt},
    };
    // A bare "show" yields an empty token; a trailing space, two words, a longer verb, another
    // verb or an empty line all yield nullopt.
    for (const auto& c : cases) EXPECT_EQ(read_instance_request(c.line), c.token) << c.line;
    EXPECT_EQ(instance_request(""), "show\n");
    EXPECT_EQ(instance_request("abc_TIME1"), "show abc_TIME1\n");
    // A 300-character token is dropped, and the request falls back to plain "show\n".
    EXPECT_EQ(instance_request(std::string(300, 'x')), "show\n") << "an over-long token is dropped";
}

TEST(InstanceCaller, ReadsARequestAsItArrivesAndDropsWhatCannotBeOne) {
    const struct {
        const char* why;
        std::vector<std::string> pieces;
        bool close_after;
        std::vector<InstanceCaller::Heard> heard;  // after each piece (and after the close)
    } cases[] = {
        {"in pieces",
         {"sh", "ow tok", "en\n"},
         false,
         {InstanceCaller::Heard::More, InstanceCaller::Heard::More, InstanceCaller::Heard::Asked}},
        {"gone before it asked", {"show"}, true, {InstanceCaller::Heard::More, InstanceCaller::Heard::Broken}},
        {"not a request", {"hello\n"}, false, {InstanceCaller::Heard::Broken}},
        {"a line without end", {std::string(400, 'x')}, false, {InstanceCaller::Heard::Broken}},
    };
    // Each case uses a fresh non-blocking socketpair: pair[0] goes to InstanceCaller, and pair[1]
    // plays the later start.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        int pair[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, pair), 0);
        InstanceCaller caller(pair[0]);
        std::size_t step = 0;
        for (const auto& piece : c.pieces) {
            ASSERT_EQ(::write(pair[1], piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
            // read_available is called after every write, and heard[step] holds the result
            // expected at that point.
            EXPECT_EQ(caller.read_available(), c.heard[step++]);
        }
        if (c.close_after) {
            ::close(pair[1]);
            // Marked -1 so that the cleanup at the end of the loop does not close it a second
            // time.
            pair[1] = -1;
            EXPECT_EQ(caller.read_available(), c.heard[step++]);
        }
        if (c.heard.back() == InstanceCaller::Heard::Asked) {
            // Only the "in pieces" case ends in Asked; its pieces join to "show token\n", so the
            // token is "token".
            EXPECT_EQ(caller.activation_token(), "token");
        }
        if (pair[1] >= 0) ::close(pair[1]);
    }
}

}  // namespace
}  // namespace tallowmere::platform
