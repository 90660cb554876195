#pragma once
// The settings file's text: a profile file of "[Section]" headers and
// "key=value" lines. A write replaces the value where the key stands and
// leaves every other line byte for byte as it was. Reading the file from disk
// and saving it belong to data/settings_file.

#include <cstdint>
#include <string>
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

// Keys and their values, in the order they are written.
using ini_values = std::vector<std::pair<std::string, std::string>>;

// Parses a setting's integer: decimal with an optional sign, or hexadecimal
// after "$" or "0x"/"0X", taking up to 32 bits and wrapping into the signed
// range ("$FFFFFFFF" is -1); blanks around the number are allowed. False when
// the text is no such number.
bool parse_profile_int(const std::string& text, std::int32_t& value);

} // namespace horavia
