/*
 * Hands out lines and integers from a text held whole in memory, through one position that only
 * moves forwards. The constructor cuts the text at the end mark, so the readers need to test only
 * for the end of the string. read_int stops right behind its word; skip_line must follow before
 * read_line can start on the next line.
 */
#include "platform/text_file.h"

#include <optional>
#include <utility>

#include "platform/errors.h"
#include "platform/number.h"

namespace horavia {

namespace {

constexpr char cr = '\r';
constexpr char lf = '\n';
constexpr char ctrl_z = '\x1a';
// Longer number words are read in pieces: the rest waits for the next read.
constexpr std::size_t max_word = 32;

// Blanks, tabs, line ends and every other control character separate numbers.
bool is_separator(char c) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and pass for
    // separators.
    return static_cast<unsigned char>(c) <= 0x20;
}

} // namespace

text_reader::text_reader(std::string content) : text_(std::move(content)) {
    const std::size_t end = text_.find(ctrl_z);
    if (end == std::string::npos)
        return;
    // More end marks, blanks and line ends after the first are no loss.
    for (std::size_t i = end; i < text_.size() && !lossy_; ++i)
        lossy_ = text_[i] != ctrl_z && !is_separator(text_[i]);
    text_.resize(end);
}

std::string text_reader::read_line() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != cr)
        ++pos_;
    std::string line = text_.substr(start, pos_ - start);
    // An LF that belongs to a line end was already consumed with its CR, so one found here lies
    // inside the line.
    if (line.find(lf) != std::string::npos)
        lossy_ = true;
    skip_line();
    return line;
}

// A word of 40 characters is read as 32 and then 8. The position has passed the word before it is
// parsed, so after a throw the next call continues behind it.
std::int32_t text_reader::read_int() {
    while (pos_ < text_.size() && is_separator(text_[pos_]))
        ++pos_;
    if (pos_ == text_.size()) {
        ++ints_at_end_;
        return 0;
    }
    const std::size_t start = pos_;
    while (pos_ < text_.size() && pos_ - start < max_word && !is_separator(text_[pos_]))
        ++pos_;
    if (pos_ < text_.size() && !is_separator(text_[pos_]))
        lossy_ = true;
    const std::optional<std::int32_t> value =
        parse_int32(std::string_view(text_).substr(start, pos_ - start));
    if (!value)
        throw io_error(io_error_kind::invalid_numeric);
    return *value;
}

void text_reader::skip_line() {
    while (pos_ < text_.size() && text_[pos_] != cr) {
        if (!is_separator(text_[pos_]))
            lossy_ = true;
        ++pos_;
    }
    // The last line may lack a CR; there is then no line end to step over.
    if (pos_ == text_.size())
        return;
    ++pos_;
    if (pos_ < text_.size() && text_[pos_] == lf)
        ++pos_;
}

bool text_reader::eof() const {
    return pos_ >= text_.size();
}

bool text_reader::only_blanks_left() const {
    for (std::size_t i = pos_; i < text_.size(); ++i) {
        if (!is_separator(text_[i]))
            return false;
    }
    return true;
}

std::string pad_left(std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    // Compared as signed numbers, so a zero or negative width returns the digits unpadded. A value
    // of 42 in width 5 gets three blanks.
    if (static_cast<std::int64_t>(digits.size()) >= width)
        return digits;
    return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

std::string_view trim_blanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace horavia
