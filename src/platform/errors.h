#pragma once
// Errors raised by the file routines and the number and date conversions.
//
// They travel as exceptions out of the running event handler, which skips its
// remaining steps; the front-end catches them in one place and shows the text
// followed by "." in the application's error report.

#include <stdexcept>
#include <string>

namespace horavia {

class app_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A data file could not be opened, read or written. The texts are fixed:
// "File not found", "Invalid numeric input", "File access denied", "Disk full".
class io_error : public app_error {
public:
    using app_error::app_error;
};

// A text that should hold a whole number does not: "'%s' is not a valid integer value".
class convert_error : public app_error {
public:
    using app_error::app_error;
};

// A month and day that name no day of the year 2000.
class date_error : public app_error {
public:
    using app_error::app_error;
};

inline constexpr const char* msg_file_not_found = "File not found";
inline constexpr const char* msg_invalid_numeric = "Invalid numeric input";
inline constexpr const char* msg_access_denied = "File access denied";
inline constexpr const char* msg_disk_full = "Disk full";

} // namespace horavia
