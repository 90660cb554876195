#pragma once
// Where a command's lines go: standard output or error, or a string a test
// reads back. The program keeps iostreams out: their start-up runs in every
// process that links them, window or not, and the commands need only text
// and whole numbers.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace horavia {

class text_writer {
public:
    virtual ~text_writer() = default;
    virtual void write(std::string_view text) = 0;

    text_writer& operator<<(std::string_view text) {
        write(text);
        return *this;
    }
    text_writer& operator<<(const char* text) { return *this << std::string_view(text); }
    text_writer& operator<<(const std::string& text) { return *this << std::string_view(text); }
    text_writer& operator<<(char c) { return *this << std::string_view(&c, 1); }
    // Whole numbers in decimal.
    template <typename Int>
    requires(std::is_integral_v<Int> && !std::is_same_v<Int, bool> && !std::is_same_v<Int, char>) text_writer&
    operator<<(Int n) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, n);
        return *this << std::string_view(buf, static_cast<std::size_t>(r.ptr - buf));
    }
};

// Writes through stdio; standard error stays unbuffered, so a notice shows
// before the lines that follow it on standard output.
class file_writer final : public text_writer {
public:
    explicit file_writer(std::FILE* file) : file_(file) {}
    void write(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), file_); }

private:
    std::FILE* file_;
};

// Keeps what is written, for a test to read.
class string_writer final : public text_writer {
public:
    void write(std::string_view text) override { text_.append(text); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace horavia
