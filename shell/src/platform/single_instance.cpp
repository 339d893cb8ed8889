// The lock is an flock on a file beside the web data: the kernel lets it go when the program ends,
// however it ends, so a crash leaves nothing that blocks the next start. The socket beside it is
// made again by each program that takes the lock.
#include "platform/single_instance.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>

namespace tallowmere::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxTokenLength = 256;
// The longest request is "show " plus a 256-character token plus a newline, 262 bytes; with 16
// bytes of room that gives 272, past which read_available gives up.
constexpr std::size_t kMaxRequestLength = kMaxTokenLength + 16;
// Both replies end in a newline; ask_to_show reads at most until it has the 8 bytes of kClosing.
constexpr std::string_view kShown = "shown\n";
constexpr std::string_view kClosing = "closing\n";
// Pause between attempts in claim_instance, so a held lock is retried about twenty times a second
// until the deadline.
constexpr auto kRetryPause = std::chrono::milliseconds(50);

std::string system_error(const std::string& what) { return what + ": " + std::strerror(errno); }

// Only bytes 0x21 to 0x7e pass, so a token holds no space or newline and "show <token>" splits one
// way only; an empty or over-long token is refused.
bool valid_token(std::string_view token) {
    if (token.empty() || token.size() > kMaxTokenLength) return false;
    for (const char c : token)
        if (c < 0x21 || c > 0x7e) return false;
    return true;
}

// Runs `use` with the socket's address. A path too long for an address is reached through the
// process's own handle on its folder.
int with_address(const std::filesystem::path& socket, const std::function<int(const sockaddr_un&)>& use) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    int folder = -1;
    std::string path = socket.string();
    // sun_path must hold the path and its terminating zero. A path that doesn't fit is rewritten
    // as /proc/self/fd/N/name through an O_PATH handle on the parent folder, which names the same
    // file.
    if (path.size() >= sizeof address.sun_path) {
        folder = ::open(socket.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0) return -1;
        path = "/proc/self/fd/" + std::to_string(folder) + "/" + socket.filename().string();
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int result = use(address);
    // errno is saved around close so the caller still sees why use failed.
    const int saved = errno;
    if (folder >= 0) ::close(folder);
    errno = saved;
    return result;
}

Result<int> listen_on(const std::filesystem::path& socket) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Error{system_error("cannot make the instance socket")};
    // Left by a program that ended without removing it; whoever holds the lock owns the name.
    ::unlink(socket.c_str());
    const int bound = with_address(
        socket, [fd](const sockaddr_un& a) { return ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a); });
    // The socket is made readable and writable by its owner only, and the backlog of 8 bounds the
    // starts queued before they are taken. Each failure reports errno from the step that failed,
    // before close can change it.
    if (bound != 0 || ::chmod(socket.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        const auto message = system_error("cannot listen on " + socket.string());
        ::close(fd);
        return Error{message};
    }
    return fd;
}

enum class Answer { Shown, Closing, None };

// Waits until `fd` is ready for `events` or the deadline has passed.
bool ready(int fd, short events, Clock::time_point deadline) {
    while (true) {
        // The time left is recomputed on every pass, so interrupted polls never stretch the total
        // wait past the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

Answer ask_to_show(const std::filesystem::path& socket, std::string_view token, Clock::time_point deadline) {
    // Never blocks: a program that takes no more calls must not hold this start past its limit.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Answer::None;
    // Every exit goes through done, so the socket is closed on each path.
    const auto done = [fd](Answer a) {
        ::close(fd);
        return a;
    };
    const int connected = with_address(
        socket, [fd](const sockaddr_un& a) { return ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a); });
    if (connected != 0) return done(Answer::None);  // not listening yet, or gone
    const auto request = instance_request(token);
    // Sends until the whole request is out: a partial send advances sent, EAGAIN waits for room
    // again, and a closed peer or other error gives up.
    for (std::size_t sent = 0; sent < request.size();) {
        if (!ready(fd, POLLOUT, deadline)) return done(Answer::None);
        const auto n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) return done(Answer::None);
        sent += static_cast<std::size_t>(n);
    }
    std::string reply;
    // Stops at a newline or once 8 bytes are in. For example, "shown\n" ends at its newline;
    // anything else is compared as it stands and gives None.
    while (reply.find('\n') == std::string::npos && reply.size() < kClosing.size()) {
        if (!ready(fd, POLLIN, deadline)) return done(Answer::None);
        char buffer[16];
        const auto n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) return done(Answer::None);
        reply.append(buffer, static_cast<std::size_t>(n));
    }
    if (reply == kShown) return done(Answer::Shown);
    if (reply == kClosing) return done(Answer::Closing);
    return done(Answer::None);
}

}  // namespace

RunningInstance::RunningInstance(int lock, int listener, std::filesystem::path socket)
    : lock_(lock), listener_(listener), socket_(std::move(socket)) {}

// The moved-from object is left with -1 handles, so its destructor closes and unlinks nothing.
RunningInstance::RunningInstance(RunningInstance&& other) noexcept
    : lock_(std::exchange(other.lock_, -1)),
      listener_(std::exchange(other.listener_, -1)),
      socket_(std::move(other.socket_)) {}

RunningInstance::~RunningInstance() {
    // The socket is unlinked while the lock is still held. Releasing the lock first would let a
    // new holder make its socket, which this unlink would then remove.
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(socket_.c_str());
    }
    if (lock_ >= 0) ::close(lock_);
}

InstanceCaller::~InstanceCaller() {
    if (connection_ >= 0) ::close(connection_);
}

InstanceCaller::Heard InstanceCaller::read_available() {
    while (true) {
        char buffer[128];
        // Reads until the socket has nothing more, so a request split over several packets is
        // gathered in received_ across calls.
        const auto n = ::recv(connection_, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Heard::More;
        if (n <= 0) return Heard::Broken;  // gone before it asked
        received_.append(buffer, static_cast<std::size_t>(n));
        if (const auto end = received_.find('\n'); end != std::string::npos) {
            // Only the text before the first newline is parsed; anything after it is ignored.
            auto token = read_instance_request(std::string_view(received_).substr(0, end));
            if (!token) return Heard::Broken;
            token_ = std::move(*token);
            return Heard::Asked;
        }
        // A line that has no newline after more than 272 bytes cannot be a request.
        if (received_.size() > kMaxRequestLength) return Heard::Broken;
    }
}

void InstanceCaller::answer(bool shown) {
    const auto text = shown ? kShown : kClosing;
    // A few bytes into an empty socket: they fit, or the start has gone.
    (void)::send(connection_, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

std::unique_ptr<InstanceCaller> take_caller(const RunningInstance& instance) {
    while (true) {
        // Loops so that an interrupted or aborted connection, or a caller of another user, moves
        // on to the next one waiting; any other accept error returns null.
        const int fd = ::accept4(instance.listener(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return nullptr;  // none waits
        }
        // The socket is the user's own; a caller of another user is not heard all the same.
        ucred peer{};
        socklen_t size = sizeof peer;
        // If the credentials can't be read, the caller is dropped as well.
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid())
            return std::make_unique<InstanceCaller>(fd);
        ::close(fd);
    }
}

Result<std::optional<RunningInstance>> claim_instance(const std::filesystem::path& profile,
                                                      std::string_view activation_token,
                                                      std::chrono::milliseconds limit) {
    std::error_code ec;
    std::filesystem::create_directories(profile, ec);
    if (ec) return Error{"cannot create the web data folder " + profile.string() + ": " + ec.message()};
    const auto lock_file = profile / kInstanceLockFile;
    // O_NOFOLLOW refuses a lock path that is a symbolic link; only the file's flock is used, never
    // its content.
    const int lock = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (lock < 0) return Error{system_error("cannot open " + lock_file.string())};
    const auto socket = profile / kInstanceSocketFile;
    const auto deadline = Clock::now() + limit;
    const char* why = "it does not answer";
    while (true) {
        // LOCK_NB makes the attempt return at once; the lock stays with this descriptor until it
        // is closed.
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
            auto listener = listen_on(socket);
            if (!listener) {
                ::close(lock);
                return listener.error();
            }
            return std::optional<RunningInstance>(std::in_place, lock, listener.value(), socket);
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            const auto message = system_error("cannot lock " + lock_file.string());
            ::close(lock);
            return Error{message};
        }
        // All attempts share one deadline, so the waits in ask_to_show and the retry pauses
        // together stay near limit, give or take one pause.
        switch (ask_to_show(socket, activation_token, deadline)) {
            case Answer::Shown:
                ::close(lock);
                return std::optional<RunningInstance>{};
            case Answer::Closing:
                // Its window has closed; the lock is free once it has written its data out.
                why = "it is closing and has not ended";
                break;
            case Answer::None:
                why = "it does not answer";
                break;
        }
        // The error names the last reason heard, for example "but it is closing and has not ended;
        // close its window, or end it, and start again".
        if (Clock::now() >= deadline) {
            ::close(lock);
            return Error{std::string("Tallowmere is already running on ") + profile.string() + ", but " + why +
                         "; close its window, or end it, and start again"};
        }
        std::this_thread::sleep_for(kRetryPause);
    }
}

std::string instance_request(std::string_view activation_token) {
    // A token that fails valid_token is left out, not sent, so an empty or malformed token gives
    // the bare "show\n".
    return valid_token(activation_token) ? "show " + std::string(activation_token) + "\n" : std::string("show\n");
}

std::optional<std::string> read_instance_request(std::string_view line) {
    // The bare "show" gives an empty token; "show " followed by nothing fails valid_token and is
    // not a request.
    if (line == "show") return std::string{};
    constexpr std::string_view with_token = "show ";
    if (line.substr(0, with_token.size()) != with_token) return std::nullopt;
    const auto token = line.substr(with_token.size());
    if (!valid_token(token)) return std::nullopt;
    return std::string(token);
}

}  // namespace tallowmere::platform
