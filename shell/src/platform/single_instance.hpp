#pragma once
// One running program per profile (the folder that holds its web data). Two programs on one
// folder would each keep their own copy of the page's local storage, and the last to write would
// wipe what the other stored; so a later start finds the running one through a lock and a socket
// beside that data, asks it to show its window, and ends without opening anything.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace tallowmere::platform {

inline constexpr std::string_view kInstanceLockFile = "instance.lock";
inline constexpr std::string_view kInstanceSocketFile = "instance.socket";
// How long a later start tries to reach the running one, or waits for one that is closing to end.
inline constexpr std::chrono::milliseconds kHandOverLimit{10000};

// This program's hold on its profile, for as long as it runs: the lock, and the socket on which
// later starts ask it to show its window.
class RunningInstance {
public:
    RunningInstance(int lock, int listener, std::filesystem::path socket);
    ~RunningInstance();
    RunningInstance(RunningInstance&& other) noexcept;
    RunningInstance& operator=(RunningInstance&&) = delete;
    RunningInstance(const RunningInstance&) = delete;
    RunningInstance& operator=(const RunningInstance&) = delete;

    // Readable while a later start waits to be taken; never blocks.
    [[nodiscard]] int listener() const { return listener_; }

private:
    int lock_ = -1;
    int listener_ = -1;
    std::filesystem::path socket_;
};

// One later start, taken from the listener: what it asks, read as it arrives without blocking.
class InstanceCaller {
public:
    explicit InstanceCaller(int connection) : connection_(connection) {}
    ~InstanceCaller();
    InstanceCaller(const InstanceCaller&) = delete;
    InstanceCaller& operator=(const InstanceCaller&) = delete;

    [[nodiscard]] int connection() const { return connection_; }

    enum class Heard { More, Asked, Broken };
    // Reads what has come; `Asked` once the whole request is in, `Broken` when it cannot be one.
    Heard read_available();
    // The start's activation token (startup notification id), empty when it had none.
    [[nodiscard]] const std::string& activation_token() const { return token_; }
    // Tells the start that the window was shown, or that this program is closing and it should
    // start in its stead.
    void answer(bool shown);

private:
    int connection_ = -1;
    std::string received_;
    std::string token_;
};

// The next later start waiting on `instance`'s listener, if one waits and runs as this user.
std::unique_ptr<InstanceCaller> take_caller(const RunningInstance& instance);

// Claims the profile for this start. The running instance when no other start holds it; nothing
// when another one does and has shown its window in answer (this start should end); an error when
// one holds it and cannot be reached within `limit`.
Result<std::optional<RunningInstance>> claim_instance(const std::filesystem::path& profile,
                                                      std::string_view activation_token,
                                                      std::chrono::milliseconds limit = kHandOverLimit);

// The request line a later start sends, and what the running one makes of one: the token, or
// nothing when the line is not a request. Tokens are printable ASCII without spaces.
std::string instance_request(std::string_view activation_token);
std::optional<std::string> read_instance_request(std::string_view line);

}  // namespace tallowmere::platform
