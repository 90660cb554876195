/*
 * Works out which address the session bus should be at and tries it out before anything else
 * depends on it. The address text is split into entries, and each entry goes to the Unix or TCP
 * routine for its transport, which opens a socket, connects and sends the first greeting line.
 * probe_bus fixes one point in time at the start and hands it down, so the waits for connections
 * and replies draw on the same allowance. The result of one entry decides whether the next is
 * tried: only a refusal moves the probe on.
 */
#include "platform/session_bus.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ascii.h"
#include "platform/translation.h"

namespace horavia {
namespace {

using clock_type = std::chrono::steady_clock;

// One address of a list: its transport and its key=value pairs, unescaped.
struct bus_address {
    std::string transport;
    std::vector<std::pair<std::string, std::string>> keys;

    std::optional<std::string> value(std::string_view key) const {
        for (const auto& [k, v] : keys) {
            if (k == key)
                return v;
        }
        return std::nullopt;
    }
};

// Decodes %XX escapes: "%2f" gives 2 * 16 + 15 = 47, a '/'. A '%' without two hex digits behind it
// is copied as it stands, so a malformed escape is no error.
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hex_digit(text[i + 1]);
            const int lo = hex_digit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Splits at ';', then ',' and then '=' before values are unescaped, so an escaped separator such
// as "%2c" stays part of its value. Entries without a ':' (as between two semicolons) and pairs
// without a '=' are dropped.
std::vector<bus_address> parse_addresses(std::string_view list) {
    std::vector<bus_address> out;
    while (!list.empty()) {
        const std::size_t semi = list.find(';');
        const std::string_view one = list.substr(0, semi);
        // With no further ';' the list must become empty here, or the loop would take the same
        // entry again.
        list = semi == std::string_view::npos ? std::string_view{} : list.substr(semi + 1);
        const std::size_t colon = one.find(':');
        if (colon == std::string_view::npos)
            continue;
        bus_address a;
        a.transport = std::string(one.substr(0, colon));
        std::string_view rest = one.substr(colon + 1);
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view pair = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
            const std::size_t eq = pair.find('=');
            if (eq != std::string_view::npos)
                a.keys.emplace_back(std::string(pair.substr(0, eq)), unescaped(pair.substr(eq + 1)));
        }
        out.push_back(std::move(a));
    }
    return out;
}

// Never negative, because poll reads a negative timeout as "wait for ever". Once the deadline has
// passed, poll gets 0 and only looks at the present state.
int ms_left(clock_type::time_point until) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - clock_type::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Owns the descriptor and closes it on every way out of try_socket. It cannot be copied, since two
// owners would close the same number twice; a negative value, from a failed socket call, is not
// closed.
class socket_fd {
public:
    explicit socket_fd(int fd) : fd_(fd) {}
    socket_fd(const socket_fd&) = delete;
    socket_fd& operator=(const socket_fd&) = delete;
    ~socket_fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// How far one step got. "refused" lets the probe go on to the next address, while "answered" and
// "silent" settle the matter.
enum class attempt { answered, refused, silent };

// Connects without blocking and waits for the connection to be taken.
attempt connect_within(int fd, const sockaddr* where, socklen_t size, clock_type::time_point until) {
    if (::connect(fd, where, size) == 0)
        return attempt::answered;
    // A local listener whose queue is full is not taking connections: as good as silent.
    if (errno == EAGAIN)
        return attempt::silent;
    // EINPROGRESS is the normal result of a non-blocking connect that needs time; other errors
    // here mean that the connection failed.
    if (errno != EINPROGRESS)
        return attempt::refused;
    pollfd p{fd, POLLOUT, 0};
    for (;;) {
        // The time left is worked out afresh on each pass, so a signal that interrupts poll does
        // not restart the full wait.
        const int n = ::poll(&p, 1, ms_left(until));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return attempt::silent;
        // The socket also becomes ready when the connection fails, so readiness alone proves
        // nothing; SO_ERROR tells success (0) from failure.
        int err = 0;
        socklen_t len = sizeof err;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
        return err == 0 ? attempt::answered : attempt::refused;
    }
}

// A bus answers the first line of its greeting at once, whatever it thinks
// of it: a bare AUTH gets the list of ways in. Any reply is an answer.
attempt greet_within(int fd, clock_type::time_point until) {
    // D-Bus expects a NUL byte ahead of the first command. The size minus one sends that leading
    // NUL but not the literal's own closing one: 7 bytes in all.
    static constexpr char hello[] = "\0AUTH\r\n";
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it SIGPIPE
    // could end the process.
    if (::send(fd, hello, sizeof hello - 1, MSG_NOSIGNAL) < 0)
        return errno == EAGAIN ? attempt::silent : attempt::refused;
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        const int n = ::poll(&p, 1, ms_left(until));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return attempt::silent;
        char reply[64];
        // A result of 0 means that the other side closed without a word, which counts as refused.
        // The bytes themselves are not examined.
        return ::recv(fd, reply, sizeof reply, MSG_DONTWAIT) > 0 ? attempt::answered : attempt::refused;
    }
}

attempt try_socket(int family, const sockaddr* where, socklen_t size, clock_type::time_point until) {
    socket_fd fd(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (fd.get() < 0)
        return attempt::refused;
    const attempt connected = connect_within(fd.get(), where, size, until);
    if (connected != attempt::answered)
        return connected;
    return greet_within(fd.get(), until);
}

std::optional<attempt> try_unix(const bus_address& a, clock_type::time_point until) {
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    std::string name;
    bool abstract = false;
    if (const auto path = a.value("path")) {
        name = *path;
    } else if (const auto abs = a.value("abstract")) {
        name = *abs;
        abstract = true;
    } else {
        return std::nullopt; // a listening address ("tmpdir", "dir"), not one to connect to
    }
    // An abstract name follows a NUL byte in sun_path and so has one byte less. For a path, the
    // strict comparison keeps a byte for its closing NUL.
    const std::size_t room = sizeof where.sun_path - (abstract ? 1 : 0);
    if (name.empty() || name.size() >= room)
        return attempt::refused;
    std::memcpy(where.sun_path + (abstract ? 1 : 0), name.data(), name.size());
    // An abstract name is every byte up to the given length, so the length must end exactly at the
    // name: "bus" counts 1 + 3 bytes, whereas the path "/run/bus" counts 8 + 1 with its NUL.
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + (abstract ? 1 : 0) +
                                             name.size() + (abstract ? 0 : 1));
    return try_socket(AF_UNIX, reinterpret_cast<const sockaddr*>(&where), size, until);
}

// Without a port there is nothing to connect to, and the entry is reported as not checkable. A
// host that does not resolve counts as refused. Of several resolved addresses, the first that is
// not refused gives the result.
std::optional<attempt> try_tcp(const bus_address& a, clock_type::time_point until) {
    const std::string host = a.value("host").value_or("localhost");
    const auto port = a.value("port");
    if (!port)
        return std::nullopt;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    const std::string family = a.value("family").value_or("");
    hints.ai_family = family == "ipv4" ? AF_INET : family == "ipv6" ? AF_INET6 : AF_UNSPEC;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), port->c_str(), &hints, &found) != 0)
        return attempt::refused;
    attempt result = attempt::refused;
    for (addrinfo* i = found; i != nullptr && result == attempt::refused; i = i->ai_next)
        result = try_socket(i->ai_family, i->ai_addr, i->ai_addrlen, until);
    ::freeaddrinfo(found);
    return result;
}

} // namespace

// A variable that is set but empty counts as unset, and a runtime folder that is not an absolute
// path is ignored.
std::string session_bus_address() {
    if (const char* env = std::getenv("DBUS_SESSION_BUS_ADDRESS"); env != nullptr && env[0] != '\0')
        return env;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run != nullptr && run[0] == '/') {
        const std::string path = std::string(run) + "/bus";
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
            return "unix:path=" + path;
    }
    return {};
}

bus_probe probe_bus(const std::string& address, std::chrono::milliseconds limit) {
    bus_probe probe;
    probe.address = address;
    // Taken once, before the loop: with a limit of 500 ms, an address that used 200 leaves 300 for
    // the next.
    const auto until = clock_type::now() + limit;
    bool any_silent = false;
    for (const bus_address& a : parse_addresses(address)) {
        std::optional<attempt> got;
        if (a.transport == "unix")
            got = try_unix(a, until);
        else if (a.transport == "tcp")
            got = try_tcp(a, until);
        if (!got) {
            // The bus library would try this one in its turn: what it finds is not ours to say.
            probe.answer = bus_answer::unchecked;
            return probe;
        }
        if (*got == attempt::answered) {
            probe.answer = bus_answer::answers;
            return probe;
        }
        // The library would stay on a silent address; only a refused one sends it on.
        if (*got == attempt::silent) {
            any_silent = true;
            break;
        }
    }
    // Reached after a silent address or when no entry was left to try. An empty address text gives
    // no entries and so ends as absent.
    probe.answer = any_silent ? bus_answer::silent : bus_answer::absent;
    return probe;
}

std::string msg_bus_silent(const std::string& address, std::chrono::milliseconds limit) {
    return tr_fill("The session bus at %1 did not answer within %2 ms; Horavia opens its window without it.",
                   {address, std::to_string(limit.count())});
}

} // namespace horavia
