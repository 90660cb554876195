#pragma once
// The settings file: a profile file of "[Section]" headers and "key=value"
// lines. A write replaces the value where the key stands and leaves every
// other line of the file byte for byte as it was.

#include <cstdint>
#include <string>

#include "platform/file_io.h"
#include <utility>
#include <vector>

namespace horavia {

// The text of a settings file, line by line, with nothing on disk. A line
// ends at CR LF, LF or CR alone; each line keeps its own line end, so lines
// that no write touches come back byte for byte.
class ini_document {
public:
    explicit ini_document(const std::string& content = {});

    // At most 1023 characters; a missing key reads as empty text. Section and
    // key names compare without regard to ASCII case and surrounding blanks.
    std::string read_string(const std::string& section, const std::string& key) const;

    // Replaces the value where the key stands (the first such line), else adds
    // the key at the end of the first section of that name, else adds the
    // section at the end of the text. Returns false and changes nothing when
    // the names or the value would not read back as written: a line break
    // anywhere, "=" in a key, "]" in a section name, a key that is empty or
    // starts with ";" or "[", a value with blanks around it or longer than
    // 1023 characters.
    bool write_string(const std::string& section, const std::string& key, const std::string& value);

    std::string content() const;

private:
    struct line {
        std::string text;
        std::string end; // "\r\n", "\n", "\r", or nothing for a last line without one
    };

    std::vector<line> lines_;
    std::string eol_ = "\r\n"; // the text's own line end, used for added lines
};

// The settings file on disk.
class ini_file {
public:
    // Reads the file if it exists; a missing or unreadable file is empty.
    // An existing file that cannot be read is never overwritten: writes fail.
    explicit ini_file(std::string path);

    // As ini_document::read_string.
    std::string read_string(const std::string& section, const std::string& key) const;
    // Decimal with optional sign, or hexadecimal after "$" or "0x"/"0X";
    // anything else gives the default. Hexadecimal takes up to 32 bits and
    // wraps into the signed range ("$FFFFFFFF" is -1).
    std::int32_t read_integer(const std::string& section, const std::string& key, std::int32_t def) const;
    bool read_bool(const std::string& section, const std::string& key, bool def) const;

    // Each write changes the file on disk at once (as the platform's profile
    // services do), through replace_file: a kill never leaves half a write.
    // Throws app_error("Unable to write to <path>") on failure, also for names
    // and values that ini_document refuses; the file and this object then
    // keep what they held before.
    void write_string(const std::string& section, const std::string& key, const std::string& value);
    void write_integer(const std::string& section, const std::string& key, std::int32_t value);
    void write_bool(const std::string& section, const std::string& key, bool value);

    // Several keys of one section in one replacement of the file, as if each
    // were written on its own in this order: the file holds all of them or
    // none. Throws as write_string.
    void write_values(const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& values);

    const std::string& path() const { return path_; }
    // The file's text as read (and as written since); empty when there was none.
    std::string content() const { return doc_.content(); }

private:
    void store(const ini_document& doc);

    std::string path_;
    ini_document doc_;
    // False when the file exists but could not be read: writing it would then
    // replace content we never saw, so every write fails instead.
    bool writable_ = true;
};

// Keys and their values, in the order they are written.
using ini_values = std::vector<std::pair<std::string, std::string>>;

// Parses an integer the way read_integer does (blanks around the number are
// allowed); false when the text is no such number.
bool parse_profile_int(const std::string& text, std::int32_t& value);

} // namespace horavia
