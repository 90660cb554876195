#pragma once
// The real program in a folder of its own, for tests that start it as a
// process, signal it and kill it. The program reads its files from its own
// executable's folder, so the executable is copied (a link would be followed
// back to the build tree), with the window's library in ../lib/horavia from it.

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace horavia::testing {

class app_folder {
public:
    app_folder() : xdg_(root_.path() / "xdg"), app_(root_.path() / "app") {
        namespace fs = std::filesystem;
        fs::create_directory(app_);
        fs::create_directory(xdg_);
        fs::permissions(xdg_, fs::perms::owner_all);
        fs::copy_file(HORAVIA_EXE, app_ / "horavia");
        fs::create_directories(root_.path() / "lib/horavia");
        fs::copy_file(HORAVIA_WINDOW_LIB,
                      root_.path() / "lib/horavia" / fs::path(HORAVIA_WINDOW_LIB).filename());
        fs::permissions(app_ / "horavia", fs::perms::owner_all | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read |
                                              fs::perms::others_exec);
    }
    app_folder(const app_folder&) = delete;
    app_folder& operator=(const app_folder&) = delete;
    ~app_folder() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (watch_ >= 0)
            ::close(watch_);
    }

    const std::filesystem::path& path() const { return app_; }
    std::string file(const std::string& name) const { return (app_ / name).string(); }
    // What the program wrote to standard error in its last run.
    std::string errors() const { return read_bytes((root_.path() / "stderr.txt").string()); }

    // Starts the program. Files it reads from now on are reported by wait_for_read().
    void start() {
        if (watch_ >= 0)
            ::close(watch_);
        watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ::inotify_add_watch(watch_, app_.c_str(), IN_CLOSE_NOWRITE);
        const std::string exe = file("horavia");
        const std::string err = (root_.path() / "stderr.txt").string();
        std::vector<std::string> env_text = {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + xdg_.string()};
        for (char** e = environ; *e != nullptr; ++e) {
            if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 &&
                std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0)
                env_text.emplace_back(*e);
        }
        std::vector<char*> env;
        for (std::string& e : env_text)
            env.push_back(e.data());
        env.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            if (FILE* f = std::freopen(err.c_str(), "w", stderr); f == nullptr)
                ::_exit(126);
            char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
            ::execve(exe.c_str(), argv, env.data());
            ::_exit(127);
        }
    }

    // Waits until the program has read the file `name` and closed it; false
    // when that took longer than `limit`.
    bool wait_for_read(const std::string& name, std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd p{watch_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                continue;
            const ssize_t n = ::read(watch_, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(buffer + at);
                if (ev->len > 0 && name == ev->name)
                    return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
            }
        }
    }

    void signal(int sig) const { ::kill(pid_, sig); }

    // The exit status once the program has ended, or nothing when it still
    // runs after `limit`.
    std::optional<int> wait_for_exit(std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        for (;;) {
            int status = 0;
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                pid_ = -1;
                return status;
            }
            if (std::chrono::steady_clock::now() >= until)
                return std::nullopt;
            ::usleep(1000);
        }
    }

private:
    temp_dir root_;
    std::filesystem::path xdg_;
    std::filesystem::path app_;
    pid_t pid_ = -1;
    int watch_ = -1;
};

} // namespace horavia::testing
