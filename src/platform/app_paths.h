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

namespace horavia {

// Every folder ends in '/'.
struct app_paths {
    std::string data_dir;   // country.dat, zones.dat, world.bmp, Horavia.html, the shipped city.dat
    std::string cities_dir; // the user's city.dat
    std::string config_dir; // the user's Horavia.ini
    bool per_user = false;  // cities_dir and config_dir are the XDG folders

    std::string data_file(const char* name) const { return data_dir + name; }
    std::string city_file() const { return cities_dir + "city.dat"; }
};

// What the choice needs from the system, so tests can stand in for it.
struct path_probe {
    std::function<const char*(const char*)> getenv;          // an environment variable, or null
    std::function<bool(const std::string&)> exists;          // a file or folder exists
    std::function<bool(const std::string&)> writable_folder; // the folder may be written by this user
};

// The probe of the running process.
path_probe system_path_probe();

// The folder of the running executable, with its trailing '/'; "./" when the
// system cannot tell.
std::string executable_dir();

// `program_dir` is the folder of the executable, with or without its trailing '/'.
app_paths choose_app_paths(const std::string& program_dir, const path_probe& probe);

// Makes the per-user folders (as private folders) and, at the first start,
// copies the shipped city list there byte for byte. Nothing to do for a
// program whose files stay beside it. Throws io_error when a folder cannot be made.
void prepare_user_folders(const app_paths& paths);

} // namespace horavia
