#pragma once
// A reader for the program's line-oriented data files, with the classic
// text-file rules the stored files depend on:
//  - a line ends at CR; an LF right after the CR is part of the line end, an LF
//    on its own is an ordinary character;
//  - the file ends at its physical end or at the first Ctrl-Z (code 26);
//  - an integer is one word of at most 32 characters after any blanks, tabs,
//    line ends and other control characters; a decimal integer with an optional
//    sign that fits in 32 bits; at the end of the file it reads as 0.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace horavia {

class text_reader {
public:
    // The whole content of the file; reading stops at the first Ctrl-Z.
    explicit text_reader(std::string content);

    // The rest of the current line up to its CR, then moves past the line end.
    std::string read_line();
    // Throws io_error("Invalid numeric input") for a word that is no 32-bit integer.
    std::int32_t read_int();
    // Moves past the end of the current line.
    void skip_line();
    bool eof() const;
    // Whether nothing but blanks, tabs, line ends and other control
    // characters is left to read.
    bool only_blanks_left() const;

    // Whether reading has passed over anything that a file written back from
    // what was read would not hold: text after a Ctrl-Z, text behind the
    // numbers of a line (skip_line), a number word longer than 32 characters
    // (cut into two numbers), an LF inside a line (a file with LF-only line
    // ends reads as one long line).
    bool lossy() const { return lossy_; }
    // How many integers were read at the end of the file, as 0.
    int ints_at_end() const { return ints_at_end_; }

private:
    std::string text_;
    std::size_t pos_ = 0;
    bool lossy_ = false;
    int ints_at_end_ = 0;
};

// `text` without the blanks and tabs at either end.
std::string_view trim_blanks(std::string_view text);

// Writes `value` right-aligned in `width` characters, in full when longer.
std::string pad_left(std::int64_t value, int width);

} // namespace horavia
