// The probe that keeps a start from waiting on a session bus that never speaks.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/session_bus.h"

namespace horavia {
namespace {

using namespace std::chrono_literals;
using clock_type = std::chrono::steady_clock;

// A socket that takes connections (the kernel completes them into its
// queue) and never says a word: a hung or stopped bus daemon.
class silent_socket {
public:
    explicit silent_socket(const std::string& path) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        std::strncpy(where.sun_path, path.c_str(), sizeof where.sun_path - 1);
        ok_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0 &&
              ::listen(fd_, 16) == 0;
    }
    silent_socket(const silent_socket&) = delete;
    silent_socket& operator=(const silent_socket&) = delete;
    ~silent_socket() { ::close(fd_); }
    bool ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
};

TEST(session_bus, a_socket_that_never_answers_is_silent_within_the_limit) {
    // A socket's name has room for 107 bytes: a short folder of its own.
    std::string dir = "/tmp/horavia_bus_XXXXXX";
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const std::string path = dir + "/bus";
    struct remove_at_end {
        std::string dir;
        ~remove_at_end() { std::filesystem::remove_all(dir); }
    } cleanup{dir};
    silent_socket bus(path);
    ASSERT_TRUE(bus.ok());
    const auto started = clock_type::now();
    const bus_probe probe = probe_bus("unix:path=" + path, 200ms);
    EXPECT_EQ(probe.answer, bus_answer::silent);
    EXPECT_LT(clock_type::now() - started, 2s);
    EXPECT_EQ(msg_bus_silent(probe.address, 200ms),
              "The session bus at unix:path=" + path +
                  " did not answer within 200 ms; Horavia opens its window without it.");
}

TEST(session_bus, addresses_the_probe_cannot_reach_or_speak) {
    EXPECT_EQ(probe_bus("unix:path=/nonexistent/bus", 200ms).answer, bus_answer::absent);
    EXPECT_EQ(probe_bus(unusable_bus_address, 200ms).answer, bus_answer::absent);
    EXPECT_EQ(probe_bus("", 200ms).answer, bus_answer::absent);
    EXPECT_EQ(probe_bus("launchd:env=X", 200ms).answer, bus_answer::unchecked);
    // Refused first, then one it cannot speak: the bus library goes on to that one.
    EXPECT_EQ(probe_bus("unix:path=/nonexistent/bus;autolaunch:", 200ms).answer, bus_answer::unchecked);
}

// A real bus daemon, reached by the second of two addresses, through an
// escaped path as the bus library writes them.
TEST(session_bus, a_bus_daemon_answers) {
    FILE* out = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    ASSERT_NE(out, nullptr);
    char line[512] = {};
    std::string address;
    int pid = 0;
    if (std::fgets(line, sizeof line, out) != nullptr)
        address = std::string(line).substr(0, std::string(line).find('\n'));
    if (std::fgets(line, sizeof line, out) != nullptr)
        pid = std::atoi(line);
    ::pclose(out);
    if (address.empty() || pid <= 0)
        GTEST_SKIP() << "no dbus-daemon to start a bus of our own";
    std::string escaped;
    for (char c : address)
        escaped += c == '/' ? std::string("%2f") : std::string(1, c);
    EXPECT_EQ(probe_bus("unix:path=/nonexistent/bus;" + escaped, 1s).answer, bus_answer::answers) << escaped;
    ::kill(pid, SIGTERM);
}

} // namespace
} // namespace horavia
