#include "platform/app_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "platform/errors.h"
#include "platform/file_io.h"

namespace horavia {
namespace {

std::string with_slash(std::string dir) {
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

// "/usr/bin/../share/horavia/" -> "/usr/share/horavia/": the folder names the
// user may see in a message should read plainly.
std::string parent_of(const std::string& dir) {
    std::string d = dir;
    while (d.size() > 1 && d.back() == '/')
        d.pop_back();
    const std::size_t slash = d.rfind('/');
    return slash == std::string::npos ? std::string("./") : d.substr(0, slash + 1);
}

// An XDG base folder: the variable when it names an absolute path, else the default under $HOME.
std::string xdg_folder(const path_probe& probe, const char* variable, const char* fallback) {
    const char* value = probe.getenv(variable);
    if (value && value[0] == '/')
        return with_slash(value);
    const char* home = probe.getenv("HOME");
    return with_slash(std::string(home && home[0] ? home : "/tmp") + "/" + fallback);
}

void make_folder(const std::string& dir) {
    std::string path;
    for (std::size_t i = 1; i <= dir.size(); ++i) {
        if (i < dir.size() && dir[i] != '/')
            continue;
        path = dir.substr(0, i);
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
            throw io_error(io_error_kind::access_denied);
    }
}

} // namespace

path_probe system_path_probe() {
    return {[](const char* name) -> const char* { return ::getenv(name); },
            [](const std::string& path) { return ::access(path.c_str(), F_OK) == 0; },
            [](const std::string& dir) { return ::access(dir.c_str(), W_OK | X_OK) == 0; }};
}

std::string executable_dir() {
    std::string buf(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buf.size())
        return "./";
    buf.resize(static_cast<std::size_t>(n));
    return parent_of(buf);
}

app_paths choose_app_paths(const std::string& program_dir, const path_probe& probe) {
    app_paths p;
    const std::string own = with_slash(program_dir);
    const bool data_beside = probe.exists(own + "country.dat");
    p.data_dir = data_beside ? own : parent_of(own) + "share/horavia/";
    if (data_beside && probe.writable_folder(own)) {
        p.cities_dir = own;
        p.config_dir = own;
        return p;
    }
    p.per_user = true;
    p.cities_dir = xdg_folder(probe, "XDG_DATA_HOME", ".local/share") + "horavia/";
    p.config_dir = xdg_folder(probe, "XDG_CONFIG_HOME", ".config") + "horavia/";
    return p;
}

void prepare_user_folders(const app_paths& paths) {
    if (!paths.per_user)
        return;
    make_folder(paths.cities_dir);
    make_folder(paths.config_dir);
    if (::access(paths.city_file().c_str(), F_OK) != 0 &&
        ::access(paths.data_file("city.dat").c_str(), R_OK) == 0)
        replace_file(paths.city_file(), read_whole_file(paths.data_file("city.dat")));
}

} // namespace horavia
