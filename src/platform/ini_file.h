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
    explicit ini_file(std::string path);

    // At most 1023 characters; a missing key reads as empty text.
    std::string read_string(const std::string& section, const std::string& key) const;
    // Decimal with optional sign, or hexadecimal after "$" or "0x"/"0X";
    // anything else gives the default.
    std::int32_t read_integer(const std::string& section, const std::string& key, std::int32_t def) const;
    bool read_bool(const std::string& section, const std::string& key, bool def) const;

    // Each write changes the file on disk at once (as the platform's profile
    // services do). Throws app_error("Unable to write to <path>") on failure.
    void write_string(const std::string& section, const std::string& key, const std::string& value);
    void write_integer(const std::string& section, const std::string& key, std::int32_t value);
    void write_bool(const std::string& section, const std::string& key, bool value);

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::vector<std::string> lines_;  // without line ends
    std::string eol_ = "\r\n";
};

// Parses an integer the way read_integer does; false when the text is no such number.
bool parse_profile_int(const std::string& text, std::int32_t& value);

} // namespace horavia
