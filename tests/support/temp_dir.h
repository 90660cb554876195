#pragma once
// Scratch folders for tests that read and write files, with the byte helpers
// of file_bytes.h and a guard that makes a file unchangeable.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "support/file_bytes.h"

namespace horavia::testing {

// A fresh folder named after the running test, removed again at the end. The
// name ends in a unique part, so two runs of the suite at once (two checkouts,
// a developer's run beside CI's) never share or delete each other's folders.
class temp_dir {
public:
    temp_dir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/')
                c = '_';
        }
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("horavia_" + name + "_XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a scratch folder from " + pattern);
        path_ = pattern;
        // As an ordinary folder would be: tests that run the program as another user go in.
        std::filesystem::permissions(path_, std::filesystem::perms(0755));
    }
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;
    ~temp_dir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    // The folder with a trailing '/', as app_dir holds it.
    std::string dir() const { return path_.string() + "/"; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Makes a file or folder unchangeable even for root, through the file
// system's immutable flag, and lifts the flag again when it goes out of scope.
// `active()` is false where the flag cannot be set (no capability, or a file
// system without it); tests then skip rather than pass without proof.
class immutable_guard {
public:
    explicit immutable_guard(const std::string& path) : path_(path) { active_ = set_flag(true); }
    immutable_guard(const immutable_guard&) = delete;
    immutable_guard& operator=(const immutable_guard&) = delete;
    ~immutable_guard() {
        if (active_)
            set_flag(false);
    }
    bool active() const { return active_; }

private:
    bool set_flag(bool on) const {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    std::string path_;
    bool active_ = false;
};

} // namespace horavia::testing
