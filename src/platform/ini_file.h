#pragma once
// The settings file: a profile file of "[Section]" headers and "key=value"
// lines. A write replaces the value where the key stands and leaves every
// other line of the file byte for byte as it was.

#include <cstdint>
#include <string>
#include <vector>

namespace horavia {

class ini_file {
public:
    // Reads the file if it exists; a missing or unreadable file is empty.
    // An existing file that cannot be read is never overwritten: writes fail.
    explicit ini_file(std::string path);

    // At most 1023 characters; a missing key reads as empty text.
    std::string read_string(const std::string& section, const std::string& key) const;
    // Decimal with optional sign, or hexadecimal after "$" or "0x"/"0X";
    // anything else gives the default. Hexadecimal takes up to 32 bits and
    // wraps into the signed range ("$FFFFFFFF" is -1).
    std::int32_t read_integer(const std::string& section, const std::string& key, std::int32_t def) const;
    bool read_bool(const std::string& section, const std::string& key, bool def) const;

    // Each write changes the file on disk at once (as the platform's profile
    // services do). Throws app_error("Unable to write to <path>") on failure;
    // the file and this object then keep what they held before. Names and
    // values that would not read back as written (a line break anywhere, "="
    // in a key, "]" in a section name, an empty key) fail the same way.
    void write_string(const std::string& section, const std::string& key, const std::string& value);
    void write_integer(const std::string& section, const std::string& key, std::int32_t value);
    void write_bool(const std::string& section, const std::string& key, bool value);

    const std::string& path() const { return path_; }

private:
    // One line of the file: its text, and the line end it had ("\r\n", "\n",
    // or nothing for a last line without one), so unchanged lines are written
    // back exactly as they were read.
    struct line {
        std::string text;
        std::string end;
    };

    void store(std::vector<line> lines);

    std::string path_;
    std::vector<line> lines_;
    std::string eol_ = "\r\n"; // the file's own line end, used for added lines
    // False when the file exists but could not be read: writing it would then
    // replace content we never saw, so every write fails instead.
    bool writable_ = true;
};

// Parses an integer the way read_integer does (blanks around the number are
// allowed); false when the text is no such number.
bool parse_profile_int(const std::string& text, std::int32_t& value);

} // namespace horavia
