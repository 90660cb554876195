#pragma once
// Case folding of ASCII letters only, and the value of an ASCII hexadecimal
// digit. Texts here are stored bytes (Windows-1252 in the data files, UTF-8
// elsewhere): folding 'a'..'z' alone never changes the meaning of any other
// byte, so no byte beyond ASCII is touched.

#include <string>

namespace horavia {

constexpr char ascii_upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// 'a'..'z' become 'A'..'Z'; every other byte stays as it is.
inline std::string ascii_upper(std::string text) {
    for (char& c : text)
        c = ascii_upper(c);
    return text;
}

// 0..15 for '0'..'9', 'a'..'f' and 'A'..'F'; -1 for any other byte.
constexpr int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace horavia
