// The real program as a process: signalled during start-up, killed during its
// exit save, with its city file behind a link and on a full disk.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "support/app_folder.h"
#include "support/temp_dir.h"

namespace horavia {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::app_folder;
using testing::read_bytes;
using testing::write_bytes;

std::string shipped(const std::string& name) {
    return read_bytes(std::string(HORAVIA_SHIPPED_DIR) + "/" + name);
}

// The shipped cities with their numbers one blank apart: the same cities, but
// not the layout the program writes, so that every save changes the file.
std::string respaced_cities() {
    const std::string in = shipped("city.dat");
    std::string out;
    bool number_line = false;
    std::size_t start = 0;
    while (start < in.size()) {
        const std::size_t end = in.find("\r\n", start);
        std::string line = in.substr(start, end - start);
        if (number_line) {
            std::string packed;
            for (char c : line) {
                if (c != ' ' || (!packed.empty() && packed.back() != ' '))
                    packed += c;
            }
            line = packed;
        }
        out += line + "\r\n";
        number_line = !number_line;
        start = end + 2;
    }
    return out;
}

// Every key in a form the program does not write, so old and new differ in each.
const std::string old_settings =
    "[Params]\r\nHints=0x1\r\nHome City Index=0x03\r\nCurrent City Index=0x05\r\n"
    "Locked=0x0\r\nHint Form=0x1\r\n; kept\r\n";

std::set<std::string> names_in(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

void put_reference_files(const app_folder& app) {
    for (const char* name : {"country.dat", "zones.dat"})
        write_bytes(app.file(name), shipped(name));
}

// What the program leaves beside its files when a kill lands between naming
// its temporary file and the rename.
std::vector<std::string> temp_files_in(const app_folder& app) {
    std::vector<std::string> temps;
    for (const std::string& name : names_in(app.path())) {
        if (is_temp_file_name(name, "city.dat") || is_temp_file_name(name, "Horavia.ini"))
            temps.push_back(name);
    }
    return temps;
}

// Starts the program and lets it reach its event loop: the settings file is
// read as the window is first shown.
void start_and_wait_until_shown(app_folder& app) {
    app.start();
    ASSERT_TRUE(app.wait_for_read("Horavia.ini", 10s)) << app.errors();
}

TEST(exit_save, a_kill_at_any_moment_leaves_each_file_old_or_new_and_whole) {
    app_folder app;
    put_reference_files(app);
    const std::string old_cities = respaced_cities();

    // One undisturbed run tells what "new" is, and how long the exit takes.
    write_bytes(app.file("city.dat"), old_cities);
    write_bytes(app.file("Horavia.ini"), old_settings);
    start_and_wait_until_shown(app);
    const auto term_sent = std::chrono::steady_clock::now();
    app.signal(SIGTERM);
    ASSERT_EQ(app.wait_for_exit(10s), 0) << app.errors();
    const auto exit_us =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - term_sent)
            .count();
    const std::string new_cities = read_bytes(app.file("city.dat"));
    const std::string new_settings = read_bytes(app.file("Horavia.ini"));
    ASSERT_NE(new_cities, old_cities);
    ASSERT_NE(new_settings, old_settings);
    ASSERT_NE(new_settings.find("Hints=1\r\n"), std::string::npos);
    ASSERT_NE(new_settings.find("; kept\r\n"), std::string::npos);
    const std::set<std::string> files = names_in(app.path());

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> before_term_us(0, 3000);
    // SIGKILL from 0 to 20 ms after SIGTERM, or over the whole exit where a
    // slow disk or a sanitizer makes it longer.
    const int kill_window_us = static_cast<int>(std::clamp<long long>(exit_us * 3 / 2, 20000, 500000));
    std::uniform_int_distribution<int> before_kill_us(0, kill_window_us);
    int runs = 0, cities_new = 0, settings_new = 0, temp_left = 0;
    const auto until = std::chrono::steady_clock::now() + 40s;
    while (runs < 400 && std::chrono::steady_clock::now() < until) {
        write_bytes(app.file("city.dat"), old_cities);
        write_bytes(app.file("Horavia.ini"), old_settings);
        start_and_wait_until_shown(app);
        ::usleep(static_cast<useconds_t>(before_term_us(random)));
        app.signal(SIGTERM);
        ::usleep(static_cast<useconds_t>(before_kill_us(random)));
        app.signal(SIGKILL);
        ASSERT_TRUE(app.wait_for_exit(10s).has_value());
        ++runs;

        const std::string cities = read_bytes(app.file("city.dat"));
        const std::string settings = read_bytes(app.file("Horavia.ini"));
        ASSERT_TRUE(cities == old_cities || cities == new_cities)
            << "run " << runs << ": city.dat is neither";
        ASSERT_TRUE(settings == old_settings || settings == new_settings)
            << "run " << runs << ": Horavia.ini is neither:\n"
            << settings;
        cities_new += cities == new_cities;
        settings_new += settings == new_settings;

        const std::vector<std::string> temps = temp_files_in(app);
        temp_left += !temps.empty();
        std::set<std::string> others = names_in(app.path());
        for (const std::string& t : temps)
            others.erase(t);
        ASSERT_EQ(others, files) << "run " << runs;
    }
    ASSERT_GE(runs, 50);
    RecordProperty("runs", runs);
    RecordProperty("kill_window_us", kill_window_us);
    RecordProperty("cities_new", cities_new);
    RecordProperty("settings_new", settings_new);
    RecordProperty("runs_leaving_a_temporary_file", temp_left);
    std::cout << runs << " kills within " << kill_window_us / 1000 << " ms of SIGTERM: city.dat new after "
              << cities_new << ", Horavia.ini new after " << settings_new << ", a temporary file left by "
              << temp_left << "\n";
    // Proof that the kills landed inside the save, not only before or after it.
    EXPECT_GT(cities_new, 0);
    EXPECT_LT(cities_new, runs);

    // The next whole save clears whatever a kill left.
    write_bytes(app.file("city.dat"), old_cities);
    start_and_wait_until_shown(app);
    app.signal(SIGTERM);
    ASSERT_EQ(app.wait_for_exit(10s), 0) << app.errors();
    EXPECT_EQ(temp_files_in(app), std::vector<std::string>{});
    EXPECT_EQ(read_bytes(app.file("city.dat")), new_cities);
}

// Start-up stops at a message box ("Countries limit reached!" for a full
// country table); a session that ends meanwhile must still end the program.
TEST(exit_save, a_signal_while_a_start_up_box_waits_ends_the_program_with_its_save) {
    for (const int sig : {SIGTERM, SIGHUP}) {
        app_folder app;
        put_reference_files(app);
        write_bytes(app.file("country.dat"), shipped("country.dat") + "One more\r\n");
        write_bytes(app.file("city.dat"), respaced_cities());
        write_bytes(app.file("Horavia.ini"), old_settings);
        app.start();
        ASSERT_TRUE(app.wait_for_read("country.dat", 10s));
        ::usleep(300 * 1000); // the box is up by now; a signal before it must work as well
        app.signal(sig);
        const auto status = app.wait_for_exit(5s);
        ASSERT_TRUE(status.has_value()) << "still running 5 s after signal " << sig;
        EXPECT_EQ(*status, 0);
        // The cities were read whole and are saved; the settings, not yet read
        // when the window was still to be shown, stay as they were.
        EXPECT_EQ(read_bytes(app.file("city.dat")), shipped("city.dat"));
        EXPECT_EQ(read_bytes(app.file("Horavia.ini")), old_settings);
    }
}

// A FIFO in place of the user's files would wait for a writer that never
// comes: the window must start, end on a signal and leave the FIFO as it was.
TEST(exit_save, a_fifo_in_place_of_a_users_file_neither_hangs_nor_is_replaced) {
    for (const char* name : {"city.dat", "Horavia.ini"}) {
        app_folder app;
        put_reference_files(app);
        write_bytes(app.file("city.dat"), respaced_cities());
        write_bytes(app.file("Horavia.ini"), old_settings);
        fs::remove(app.file(name));
        ASSERT_EQ(::mkfifo(app.file(name).c_str(), 0600), 0);
        app.start();
        ASSERT_TRUE(app.wait_for_read("zones.dat", 10s)) << name;
        ::usleep(500 * 1000); // past the start-up, or stuck in it
        app.signal(SIGTERM);
        const auto status = app.wait_for_exit(5s);
        ASSERT_TRUE(status.has_value()) << "hangs on a FIFO as " << name;
        EXPECT_EQ(*status, 0) << name;
        EXPECT_TRUE(fs::is_fifo(app.path() / name)) << name;
        if (std::string(name) == "Horavia.ini") {
            EXPECT_NE(app.errors().find("Unable to write to " + app.file(name)), std::string::npos)
                << app.errors();
        }
    }
}

// A session bus of the test's own, for the program's single-instance rule.
class private_bus {
public:
    private_bus() {
        FILE* out = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
        if (out == nullptr)
            return;
        char line[512];
        if (std::fgets(line, sizeof line, out) != nullptr)
            address_ = std::string(line).substr(0, std::string(line).find('\n'));
        if (std::fgets(line, sizeof line, out) != nullptr)
            pid_ = std::atoi(line);
        ::pclose(out);
        if (!address_.empty())
            ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }
    private_bus(const private_bus&) = delete;
    private_bus& operator=(const private_bus&) = delete;
    ~private_bus() {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (pid_ > 0)
            ::kill(pid_, SIGTERM);
    }
    bool up() const { return !address_.empty() && pid_ > 0; }

private:
    std::string address_;
    pid_t pid_ = 0;
};

// Two windows on one city list: each would save at exit and undo the other's
// changes. A second start on the same files brings the first forward and ends.
TEST(single_instance, a_second_start_on_the_same_files_ends_and_leaves_the_first_running) {
    private_bus bus;
    if (!bus.up())
        GTEST_SKIP() << "no dbus-daemon to start a session bus";
    app_folder app;
    put_reference_files(app);
    write_bytes(app.file("city.dat"), respaced_cities());
    write_bytes(app.file("Horavia.ini"), old_settings);
    start_and_wait_until_shown(app);

    const std::string second_errors = app.path().parent_path() / "second_stderr.txt";
    const pid_t second = ::fork();
    if (second == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (std::freopen(second_errors.c_str(), "w", stderr) == nullptr)
            ::_exit(126);
        const std::string exe = app.file("horavia");
        ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = -1;
    for (int waited_ms = 0; waited_ms < 10000 && ::waitpid(second, &status, WNOHANG) == 0; waited_ms += 10)
        ::usleep(10 * 1000);
    if (status == -1) {
        ::kill(second, SIGKILL);
        ::waitpid(second, nullptr, 0);
        FAIL() << "the second start still runs";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_NE(
        read_bytes(second_errors).find("Horavia is already running; its window was brought to the front\n"),
        std::string::npos)
        << read_bytes(second_errors);
    EXPECT_FALSE(app.wait_for_exit(0ms).has_value()) << "the first window ended";
    EXPECT_EQ(read_bytes(app.file("city.dat")), respaced_cities()) << "the second start saved";

    app.signal(SIGTERM);
    ASSERT_EQ(app.wait_for_exit(10s), 0) << app.errors();
    EXPECT_EQ(read_bytes(app.file("city.dat")), shipped("city.dat"));
}

// A bus daemon that is hung or stopped takes the connection and never
// speaks; the toolkit's own connection would wait for it for ever.
TEST(single_instance, a_session_bus_that_never_answers_still_gives_a_window_within_two_seconds) {
    app_folder app;
    put_reference_files(app);
    write_bytes(app.file("city.dat"), shipped("city.dat"));
    write_bytes(app.file("Horavia.ini"), old_settings);
    // A socket's name has room for 107 bytes: not below the test's long folder name.
    std::string short_dir = "/tmp/horavia_bus_XXXXXX";
    ASSERT_NE(::mkdtemp(short_dir.data()), nullptr);
    const std::string socket_path = short_dir + "/bus";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    std::strncpy(where.sun_path, socket_path.c_str(), sizeof where.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&where), sizeof where), 0);
    ASSERT_EQ(::listen(listener, 16), 0);
    struct restore {
        int fd;
        std::string dir;
        ~restore() {
            ::close(fd);
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
            fs::remove_all(dir);
        }
    } at_end{listener, short_dir};
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socket_path).c_str(), 1);
    app.start();
    EXPECT_TRUE(app.wait_for_read("Horavia.ini", 2s)) << "no window within 2 s";
    app.signal(SIGTERM);
    ASSERT_EQ(app.wait_for_exit(10s), 0) << app.errors();
    EXPECT_NE(app.errors().find("The session bus at unix:path=" + socket_path +
                                " did not answer within 500 ms; Horavia opens its window without it.\n"),
              std::string::npos)
        << app.errors();
}

TEST(exit_save, a_city_file_behind_a_link_keeps_its_link) {
    app_folder app;
    put_reference_files(app);
    const fs::path real = app.path().parent_path() / "mine";
    fs::create_directory(real);
    write_bytes((real / "cities.dat").string(), respaced_cities());
    fs::create_symlink("../mine/cities.dat", app.path() / "city.dat");
    write_bytes(app.file("Horavia.ini"), old_settings);
    start_and_wait_until_shown(app);
    app.signal(SIGTERM);
    ASSERT_EQ(app.wait_for_exit(10s), 0);
    EXPECT_TRUE(fs::is_symlink(app.path() / "city.dat"));
    EXPECT_EQ(read_bytes((real / "cities.dat").string()), shipped("city.dat"));
}

// A real full disk: the program's folder on a small tmpfs, filled up once the
// program runs. The signal-forced exit reports on standard error.
TEST(exit_save, a_full_disk_keeps_the_old_city_file_and_says_disk_full) {
    app_folder app;
    const std::string holder = app.path().parent_path() / "small";
    fs::create_directory(holder);
    if (::mount("tmpfs", holder.c_str(), "tmpfs", 0, "size=48m") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    struct unmount {
        std::string dir;
        ~unmount() { ::umount2(dir.c_str(), MNT_DETACH); }
    } unmount_at_end{holder};
    // The program runs from the small disk: same folder layout, copied over.
    for (const auto& e : fs::directory_iterator(app.path()))
        fs::copy(e.path(), holder / e.path().filename());
    fs::remove_all(app.path());
    fs::create_directory_symlink(holder, app.path());
    put_reference_files(app);
    const std::string old_cities = respaced_cities();
    write_bytes(app.file("city.dat"), old_cities);
    write_bytes(app.file("Horavia.ini"), old_settings);

    start_and_wait_until_shown(app);
    {
        std::ofstream filler(app.file("filler"), std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()))
            ;
    }
    app.signal(SIGTERM);
    ASSERT_EQ(app.wait_for_exit(10s), 0);
    EXPECT_EQ(read_bytes(app.file("city.dat")), old_cities);
    // The program names the file by its real folder, the small disk.
    EXPECT_NE(app.errors().find("Horavia: Disk full.\n" + holder + "/city.dat\n"), std::string::npos)
        << app.errors();
    EXPECT_EQ(temp_files_in(app), std::vector<std::string>{});
}

} // namespace
} // namespace horavia
