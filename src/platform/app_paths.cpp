/*
 * Decides where the program's data, cities and settings live, and makes the per-user folders
 * ready. choose_app_paths only picks names, asking the system through a path_probe;
 * prepare_user_folders then creates the folders, checks who may change them and puts a first city
 * file there. Folder names carry a closing slash throughout, so file names are appended directly.
 * An empty folder name means no home folder was found, and it is reported when the folders are
 * prepared, not when they are chosen.
 */
#include "platform/app_paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/errors.h"
#include "platform/file_io.h"

namespace horavia {

std::string with_slash(std::string dir) {
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

namespace {

// "/usr/bin/../share/horavia/" -> "/usr/share/horavia/": the folder names the
// user may see in a message should read plainly.
std::string parent_of(const std::string& dir) {
    // Closing slashes go first, so "/usr/bin/" gives "/usr/" and not itself. The root stays "/",
    // and a bare name gives "./".
    std::string d = dir;
    while (d.size() > 1 && d.back() == '/')
        d.pop_back();
    const std::size_t slash = d.rfind('/');
    return slash == std::string::npos ? std::string("./") : d.substr(0, slash + 1);
}

// The home folder: $HOME when it names an absolute path, else the user
// database's entry. A shared fallback such as /tmp would let any other user
// prepare the folders there; none is better.
std::string home_folder(const path_probe& probe) {
    const char* home = probe.getenv("HOME");
    if (home && home[0] == '/')
        return home;
    const std::string db = probe.database_home ? probe.database_home() : std::string();
    return !db.empty() && db.front() == '/' ? db : std::string();
}

// An XDG base folder: the variable when it names an absolute path, else the
// default under the home folder; "" when there is no home folder.
std::string xdg_folder(const path_probe& probe, const char* variable, const char* fallback) {
    // A relative value is treated like an unset one.
    const char* value = probe.getenv(variable);
    if (value && value[0] == '/')
        return with_slash(value);
    const std::string home = home_folder(probe);
    return home.empty() ? std::string() : with_slash(home + "/" + fallback);
}

// Turns an errno value into the program's own error kinds; whatever is neither a missing path nor
// a full disk or quota counts as access denied.
[[noreturn]] void throw_folder_error(int err, const std::string& dir) {
    if (err == ENOENT)
        throw io_error(io_error_kind::file_not_found, dir);
    throw io_error(err == ENOSPC || err == EDQUOT ? io_error_kind::disk_full : io_error_kind::access_denied,
                   dir);
}

// Each missing folder on the way is made private; the folders the user had
// already keep their permissions.
void make_folder(const std::string& dir) {
    // Tries each prefix that ends before a slash, then the whole name: "/home/a/" gives "/home",
    // "/home/a" and "/home/a/". Starting at 1 skips the empty prefix before the root slash.
    for (std::size_t i = 1; i <= dir.size(); ++i) {
        if (i < dir.size() && dir[i] != '/')
            continue;
        const std::string path = dir.substr(0, i);
        if (::mkdir(path.c_str(), 0700) == 0)
            continue;
        // Saved at once, because the stat below may overwrite errno. A name that exists is
        // accepted only if it is a folder, or a link to one.
        const int err = errno;
        struct stat st {};
        if (err != EEXIST || ::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            throw_folder_error(err == EEXIST ? ENOTDIR : err, with_slash(path));
    }
}

bool others_may_write(const struct stat& st) {
    return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

} // namespace

path_probe system_path_probe() {
    return {[](const char* name) -> const char* { return ::getenv(name); },
            [](const std::string& path) { return ::access(path.c_str(), F_OK) == 0; },
            [](const std::string& dir) { return ::access(dir.c_str(), W_OK | X_OK) == 0; },
            []() -> std::string {
                // The entry's strings lie in this buffer, so the folder is returned as a copy. A
                // failed lookup or a missing user gives "".
                std::vector<char> buffer(16 * 1024);
                passwd entry{};
                passwd* found = nullptr;
                if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
                    found == nullptr || found->pw_dir == nullptr)
                    return {};
                return found->pw_dir;
            }};
}

std::string executable_dir() {
    std::string buf(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    // readlink adds no closing zero and cuts a long path without an error, so a completely filled
    // buffer counts as a failure.
    if (n <= 0 || static_cast<std::size_t>(n) >= buf.size())
        return "./";
    buf.resize(static_cast<std::size_t>(n));
    return parent_of(buf);
}

// "/usr/bin" gives "/usr/lib/horavia/libhoravia_window.so".
std::string window_library_file(const std::string& program_dir) {
    return parent_of(with_slash(program_dir)) + "lib/horavia/libhoravia_window.so";
}

app_paths choose_app_paths(const std::string& program_dir, const path_probe& probe) {
    app_paths p;
    const std::string own = with_slash(program_dir);
    // country.dat beside the program decides where the data is read. If that folder can also be
    // written, cities and settings stay there too; otherwise they go to per-user folders, while
    // the data may still come from beside the program.
    const bool data_beside = probe.exists(own + "country.dat");
    p.data_dir = data_beside ? own : parent_of(own) + "share/horavia/";
    if (!data_beside)
        p.data_not_beside = own;
    if (data_beside && probe.writable_folder(own)) {
        p.cities_dir = own;
        p.config_dir = own;
        return p;
    }
    p.per_user = true;
    const std::string data_home = xdg_folder(probe, "XDG_DATA_HOME", ".local/share");
    const std::string config_home = xdg_folder(probe, "XDG_CONFIG_HOME", ".config");
    p.cities_dir = data_home.empty() ? std::string() : data_home + "horavia/";
    p.config_dir = config_home.empty() ? std::string() : config_home + "horavia/";
    return p;
}

// Two starts on the same folders get the same name even through different links, since resolved
// paths are hashed. A folder that does not exist yet is hashed as spelled, with its closing slash,
// so the name changes once it has been created.
std::string instance_name(const app_paths& paths) {
    // FNV-1a, 64 bits: the same on every build, unlike std::hash.
    std::uint64_t hash = 14695981039346656037ULL;
    const auto add = [&hash](const std::string& text) {
        // The newline ends each path, so that "a" with "bc" and "ab" with "c" feed different
        // bytes.
        for (const char c : text + '\n') {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ULL;
        }
    };
    for (const std::string& dir : {paths.cities_dir, paths.config_dir}) {
        std::string real(PATH_MAX, '\0');
        if (!dir.empty() && ::realpath(dir.c_str(), real.data()) != nullptr)
            add(real.substr(0, real.find('\0')));
        else
            add(dir);
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string name = "org.horavia.Horavia.files_";
    // Sixteen hex digits, the highest four bits first.
    for (int shift = 60; shift >= 0; shift -= 4)
        name += digits[(hash >> shift) & 0xF];
    return name;
}

void check_private_folder(const std::string& dir) {
    // Links are resolved first, so the walk upwards below follows the folders that really hold
    // this one.
    std::string real(PATH_MAX, '\0');
    if (::realpath(dir.c_str(), real.data()) == nullptr)
        throw_folder_error(errno, dir);
    real.resize(real.find('\0'));
    struct stat st {};
    if (::stat(real.c_str(), &st) != 0)
        throw_folder_error(errno, dir);
    if (!S_ISDIR(st.st_mode))
        throw_folder_error(ENOTDIR, dir);
    // The folder itself must belong to the effective user; root is accepted as an owner only for
    // the folders above it.
    if (st.st_uid != ::geteuid())
        throw io_error(io_error_kind::folder_not_owned, dir);
    if (others_may_write(st))
        throw io_error(io_error_kind::folder_open_to_others, dir);
    // Whoever may change a folder above could rename this one away and put
    // another in its place.
    for (std::string above = parent_of(real);; above = parent_of(above)) {
        if (::stat(above.c_str(), &st) != 0)
            throw_folder_error(errno, above);
        if (st.st_uid != ::geteuid() && st.st_uid != 0)
            throw io_error(io_error_kind::folder_not_owned, above);
        // With the sticky bit, others cannot rename entries they do not own: mode 1777 passes,
        // 0777 is refused.
        if ((st.st_mode & S_IWOTH) != 0 && (st.st_mode & S_ISVTX) == 0)
            throw io_error(io_error_kind::folder_open_to_others, above);
        // The root's parent is the root again, so without this the loop would not end.
        if (above == "/")
            break;
    }
}

void prepare_user_folders(const app_paths& paths) {
    if (!paths.per_user)
        return;
    if (paths.cities_dir.empty() || paths.config_dir.empty())
        throw app_error(tr_text(msg_no_home_folder));
    for (const std::string& dir : {paths.cities_dir, paths.config_dir}) {
        // The order matters: a folder must exist to be checked, and both are checked before the
        // city file is written into one.
        make_folder(dir);
        check_private_folder(dir);
    }
    // The supplied city.dat is copied only when the user has none, so an edited list is not
    // overwritten. If the supplied file cannot be read, nothing is copied and no error is raised.
    if (::access(paths.city_file().c_str(), F_OK) != 0 &&
        ::access(paths.data_file("city.dat").c_str(), R_OK) == 0)
        replace_file(paths.city_file(), read_whole_file(paths.data_file("city.dat")));
}

} // namespace horavia
