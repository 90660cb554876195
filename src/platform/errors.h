#pragma once
// Errors raised by the file routines and the number and date conversions.
//
// They travel as exceptions out of the running event handler, which skips its
// remaining steps; the front-end catches them in one place and shows the text
// followed by "." in the application's error report.

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/translation.h"

namespace horavia {

class app_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a data file could not be opened, read or written, or why a folder for
// the user's own files is not used.
enum class io_error_kind {
    file_not_found,
    invalid_numeric,
    access_denied,
    disk_full,
    not_a_file,           // a folder, a FIFO, a device: nothing a data file can be
    file_too_large,       // larger than any real data file (max_file_bytes)
    folder_not_found,     // the folder a file is to be written in is not there
    folder_not_owned,     // another user owns the folder, or one above it
    folder_open_to_others // another user may write in the folder, or replace it
};

// The fixed text the user sees for each kind.
constexpr const char* io_error_text(io_error_kind kind) {
    switch (kind) {
    case io_error_kind::file_not_found:
        return tr_noop("File not found");
    case io_error_kind::invalid_numeric:
        return tr_noop("Invalid numeric input");
    case io_error_kind::access_denied:
        return tr_noop("File access denied");
    case io_error_kind::disk_full:
        return tr_noop("Disk full");
    case io_error_kind::not_a_file:
        return tr_noop("Not a regular file");
    case io_error_kind::file_too_large:
        return tr_noop("File too large");
    case io_error_kind::folder_not_found:
        return tr_noop("Folder not found");
    case io_error_kind::folder_not_owned:
        return tr_noop("Folder belongs to another user");
    case io_error_kind::folder_open_to_others:
        return tr_noop("Folder may be changed by other users");
    }
    return "";
}

// A data file could not be opened, read or written. Code tells the kinds apart
// by kind(); what() is the kind's text. file() names the file or folder the
// error is about, so that the user learns which one to look at; hint() is
// what the reader adds to help, such as where else it looked ("" for
// nothing). The report shows the file under the text, and the hint under that.
class io_error : public app_error {
public:
    explicit io_error(io_error_kind kind, std::string file = {}, std::string hint = {})
        : app_error(tr_text(io_error_text(kind))), kind_(kind), file_(std::move(file)),
          hint_(std::move(hint)) {}
    io_error_kind kind() const { return kind_; }
    const std::string& file() const { return file_; }
    const std::string& hint() const { return hint_; }

private:
    io_error_kind kind_;
    std::string file_;
    std::string hint_;
};

// The lines an error report shows under an io_error's text: its file, then its hint.
inline std::string io_error_detail(const io_error& e) {
    std::string out = e.file();
    if (!e.hint().empty())
        out += (out.empty() ? "" : "\n") + e.hint();
    return out;
}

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

} // namespace horavia
