#pragma once
// Where Horavia's files live.
//
// The reference data (countries, zones, the map, the help) is read from the
// data folder: the program's own folder when the data sits beside it (the
// build tree, a portable copy), else "../share/horavia/" from it (an
// installed program). The user's own files, "city.dat" and "Horavia.ini",
// stay beside the program when that folder holds the data and may be
// written; otherwise they live in the user's XDG folders.

#include <functional>
#include <string>

#include "platform/translation.h"

namespace horavia {

// Every folder ends in '/'.
struct app_paths {
    std::string data_dir;   // country.dat, zones.dat, world.bmp, Horavia.html, the shipped city.dat
    std::string cities_dir; // the user's city.dat
    std::string config_dir; // the user's Horavia.ini
    bool per_user = false;  // cities_dir and config_dir are the XDG folders
    // The program's own folder when the data was looked for there first and
    // not found (a portable copy that lacks its data), else empty.
    std::string data_not_beside;

    std::string data_file(const char* name) const { return data_dir + name; }
    std::string city_file() const { return cities_dir + "city.dat"; }
};

// What the choice needs from the system, so tests can stand in for it.
struct path_probe {
    std::function<const char*(const char*)> getenv;          // an environment variable, or null
    std::function<bool(const std::string&)> exists;          // a file or folder exists
    std::function<bool(const std::string&)> writable_folder; // the folder may be written by this user
    // The user's home folder as the user database has it, or "" (also when unset).
    std::function<std::string()> database_home;
};

// `dir` with its trailing '/', added when it is missing ("" becomes "/").
std::string with_slash(std::string dir);

// The probe of the running process.
path_probe system_path_probe();

// The folder of the running executable, with its trailing '/'; "./" when the
// system cannot tell.
std::string executable_dir();

// The window's private library, "../lib/horavia/libhoravia_window.so" from
// `program_dir` (with or without its trailing '/'), in the build tree as once
// installed. The program names the file itself rather than leave it to a run
// path: the loader reads the run path of whoever calls it, and under the
// sanitizers that is their runtime, not the program.
std::string window_library_file(const std::string& program_dir);

// `program_dir` is the folder of the executable, with or without its trailing '/'.
// The per-user folders hang below $HOME, or below the user database's home
// when HOME is unset, empty or relative; never below a folder shared with
// other users. With no home known either way, they stay empty.
app_paths choose_app_paths(const std::string& program_dir, const path_probe& probe);

// Whether a folder may hold the user's own files: it is this user's, nobody
// else may write in it, and nobody else may swap it for another (each folder
// above it is the user's or the system's, and one that others may write in
// is sticky, as /tmp is). Links are followed first. Throws io_error naming
// the folder at fault: "Folder belongs to another user", "Folder may be
// changed by other users", "File not found" for a folder that is not there,
// "File access denied" for a file in a folder's place.
void check_private_folder(const std::string& dir);

// Makes the per-user folders (new ones private, 0700), checks them with
// check_private_folder and, at the first start, copies the shipped city list
// there byte for byte. Nothing to do for a program whose files stay beside
// it. Throws app_error when no home folder is known, io_error naming the
// folder that cannot be made or may not be used.
void prepare_user_folders(const app_paths& paths);

// The session-bus name under which one running window holds this set of
// user files: "org.horavia.Horavia.files_" and a hash of the folders' real
// paths, so that two names for the same folders give the same name and
// other folders another. A folder that cannot be resolved is hashed as given.
std::string instance_name(const app_paths& paths);

inline constexpr const char* msg_no_home_folder =
    tr_noop("Horavia finds no home folder for your files: HOME is not set, and the user database names none");

} // namespace horavia
