/*
 * Folds stored names and typed text to the same capital spelling, so that the two can be compared
 * byte by byte. Each entry point only decodes its own encoding into code points; one shared
 * routine then chooses the spelling. "São" arrives as 53 E3 6F from a data file and as 53 C3 A3 6F
 * from the keyboard, and both leave as "SAO". The entry points also differ in the marker they pass
 * for characters without a spelling. Nothing is kept between calls.
 */
#include "platform/text_fold.h"

#include <array>
#include <cstdint>

namespace horavia {

namespace {

// Latin letters with their marks dropped, from Unicode's decompositions, with
// the letters that have none spelt as people write them without the mark
// (Æ AE, Ø O, Ł L, Þ TH, ß SS).
// U+00C0 to U+024F; "" where the character is no letter with a Latin base.
constexpr std::array<const char*, 400> fold_00c0{
    "A",  "A",  "A",  "A",  "A", "A", "AE", "C",  "E",  "E",  "E",  "E",  "I",  "I",  "I",  "I",  "D",  "N",
    "O",  "O",  "O",  "O",  "O", "",  "O",  "U",  "U",  "U",  "U",  "Y",  "TH", "SS", "A",  "A",  "A",  "A",
    "A",  "A",  "AE", "C",  "E", "E", "E",  "E",  "I",  "I",  "I",  "I",  "D",  "N",  "O",  "O",  "O",  "O",
    "O",  "",   "O",  "U",  "U", "U", "U",  "Y",  "TH", "Y",  "A",  "A",  "A",  "A",  "A",  "A",  "C",  "C",
    "C",  "C",  "C",  "C",  "C", "C", "D",  "D",  "D",  "D",  "E",  "E",  "E",  "E",  "E",  "E",  "E",  "E",
    "E",  "E",  "G",  "G",  "G", "G", "G",  "G",  "G",  "G",  "H",  "H",  "H",  "H",  "I",  "I",  "I",  "I",
    "I",  "I",  "I",  "I",  "I", "I", "IJ", "IJ", "J",  "J",  "K",  "K",  "K",  "L",  "L",  "L",  "L",  "L",
    "L",  "L",  "L",  "L",  "L", "N", "N",  "N",  "N",  "N",  "N",  "N",  "N",  "N",  "O",  "O",  "O",  "O",
    "O",  "O",  "OE", "OE", "R", "R", "R",  "R",  "R",  "R",  "S",  "S",  "S",  "S",  "S",  "S",  "S",  "S",
    "T",  "T",  "T",  "T",  "T", "T", "U",  "U",  "U",  "U",  "U",  "U",  "U",  "U",  "U",  "U",  "U",  "U",
    "W",  "W",  "Y",  "Y",  "Y", "Z", "Z",  "Z",  "Z",  "Z",  "Z",  "S",  "",   "B",  "",   "",   "",   "",
    "O",  "",   "",   "",   "D", "",  "",   "",   "E",  "E",  "E",  "",   "F",  "",   "",   "",   "",   "I",
    "K",  "K",  "",   "",   "",  "N", "",   "",   "O",  "O",  "",   "",   "",   "",   "",   "",   "",   "SH",
    "",   "",   "",   "",   "",  "U", "U",  "",   "",   "Y",  "Y",  "Z",  "Z",  "ZH", "",   "",   "",   "",
    "",   "",   "",   "",   "",  "",  "",   "",   "DZ", "DZ", "DZ", "LJ", "LJ", "LJ", "NJ", "NJ", "NJ", "A",
    "A",  "I",  "I",  "O",  "O", "U", "U",  "U",  "U",  "U",  "U",  "U",  "U",  "U",  "U",  "E",  "A",  "A",
    "A",  "A",  "",   "",   "",  "",  "G",  "G",  "K",  "K",  "O",  "O",  "O",  "O",  "",   "",   "J",  "DZ",
    "DZ", "DZ", "G",  "G",  "",  "",  "N",  "N",  "A",  "A",  "",   "",   "",   "",   "A",  "A",  "A",  "A",
    "E",  "E",  "E",  "E",  "I", "I", "I",  "I",  "O",  "O",  "O",  "O",  "R",  "R",  "R",  "R",  "U",  "U",
    "U",  "U",  "S",  "S",  "T", "T", "",   "",   "H",  "H",  "",   "",   "",   "",   "",   "",   "A",  "A",
    "E",  "E",  "O",  "O",  "O", "O", "O",  "O",  "O",  "O",  "Y",  "Y",  "",   "",   "",   "",   "",   "",
    "",   "",   "",   "",   "",  "",  "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",
    "",   "",   "",   "",
};
// U+1E00 to U+1EFF; "" where the character is no letter with a Latin base.
constexpr std::array<const char*, 256> fold_1e00{
    "A", "A", "B", "B", "B", "B", "B", "B", "C", "C", "D", "D", "D", "D", "D", "D", "D", "D", "D",  "D",
    "E", "E", "E", "E", "E", "E", "E", "E", "E", "E", "F", "F", "G", "G", "H", "H", "H", "H", "H",  "H",
    "H", "H", "H", "H", "I", "I", "I", "I", "K", "K", "K", "K", "K", "K", "L", "L", "L", "L", "L",  "L",
    "L", "L", "M", "M", "M", "M", "M", "M", "N", "N", "N", "N", "N", "N", "N", "N", "O", "O", "O",  "O",
    "O", "O", "O", "O", "P", "P", "P", "P", "R", "R", "R", "R", "R", "R", "R", "R", "S", "S", "S",  "S",
    "S", "S", "S", "S", "S", "S", "T", "T", "T", "T", "T", "T", "T", "T", "U", "U", "U", "U", "U",  "U",
    "U", "U", "U", "U", "V", "V", "V", "V", "W", "W", "W", "W", "W", "W", "W", "W", "W", "W", "X",  "X",
    "X", "X", "Y", "Y", "Z", "Z", "Z", "Z", "Z", "Z", "H", "T", "W", "Y", "",  "S", "",  "",  "SS", "",
    "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A",  "A",
    "A", "A", "A", "A", "E", "E", "E", "E", "E", "E", "E", "E", "E", "E", "E", "E", "E", "E", "E",  "E",
    "I", "I", "I", "I", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O",  "O",
    "O", "O", "O", "O", "O", "O", "O", "O", "U", "U", "U", "U", "U", "U", "U", "U", "U", "U", "U",  "U",
    "U", "U", "Y", "Y", "Y", "Y", "Y", "Y", "Y", "Y", "",  "",  "",  "",  "",  "",
};

// Windows-1252 bytes 0x80 to 0x9F as Unicode; 0 for the five unused ones.
constexpr std::array<char32_t, 32> cp1252_high{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Adds the spelling of one code point: itself or its capital for ASCII, one or two letters from
// the tables, a plain blank, apostrophe or dash, or else the single byte given as unknown. Both
// callers must go through here, since a rule applied to one side alone would stop equal names from
// matching.
void append_folded(std::string& out, char32_t c, char unknown) {
    if (c < 0x80) {
        const auto ascii = static_cast<char>(c);
        // Plain arithmetic on a to z, so the process locale has no influence on the result.
        out += (ascii >= 'a' && ascii <= 'z') ? static_cast<char>(ascii - 'a' + 'A') : ascii;
        return;
    }
    // Stays empty for a code point outside the ranges below, which then ends the same way as an
    // empty table entry.
    const char* spelt = "";
    // The bound comes from the table's size: 400 entries from 0xC0 reach 0x24F. U+0160 (Š) reads
    // entry 160, "S", and in the second table U+1EBF (ế) reads entry 191, "E".
    if (c >= 0xC0 && c < 0xC0 + fold_00c0.size())
        spelt = fold_00c0[c - 0xC0];
    else if (c >= 0x1E00 && c < 0x1E00 + fold_1e00.size())
        spelt = fold_1e00[c - 0x1E00];
    else if (c == 0xA0 || c == 0x202F)
        spelt = " ";
    else if (c == 0x2018 || c == 0x2019 || c == 0x02BB || c == 0x02BC || c == 0x00B4 || c == 0x0060)
        spelt = "'";
    else if (c >= 0x2010 && c <= 0x2015)
        spelt = "-";
    // Every character leaves something behind, so an unknown one is not silently dropped: a name
    // with a euro sign does not fold like the same name without it.
    if (*spelt == '\0')
        out += unknown;
    else
        out += spelt;
}

} // namespace

// One stored byte can become two letters (0xDF gives "SS"), so the result may be longer than the
// input and positions in the two need not agree. The reserve is only a starting size.
std::string fold_cp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        // Needed before the comparisons and the table index, because a plain char may be negative
        // from 0x80 up.
        const auto u = static_cast<unsigned char>(b);
        // Only 0x80 to 0x9F need the table; the other bytes equal their Unicode code points. Byte
        // 0x8A becomes U+0160, while 0xE9 stays U+00E9.
        const char32_t c = (u >= 0x80 && u < 0xA0) ? cp1252_high[u - 0x80] : u;
        // The table's 0 would pass as an ASCII character and add a zero byte. U+FFFD has no
        // spelling, so it comes out as the marker instead; a zero byte in the data goes the same
        // way.
        append_folded(out, c == 0 ? 0xFFFD : c, fold_unknown_in_name);
    }
    return out;
}

// Takes one sequence per turn and moves on by its length, or by a single byte when it is
// malformed. The result never outgrows the input, since a sequence of two or more bytes adds at
// most two letters.
std::string fold_utf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The high bits of the first byte tell the length; 0 marks a byte that cannot start a
        // character, such as a continuation byte.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Keeps the payload bits of the first byte; each later byte adds six. For C3 A9 that is 3,
        // then 3 * 64 + 0x29 = 0xE9 (é). With length 0 the value goes unused.
        char32_t c = length == 1   ? lead
                     : length == 2 ? (lead & 0x1F)
                     : length == 3 ? (lead & 0x0F)
                                   : (lead & 0x07);
        // The length is checked against the end first, so the loop does not read beyond the text
        // when a character is cut off.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out += fold_unknown_in_text;
            // Moving by one byte rather than the announced length keeps what follows: in E2 41 the
            // first byte gives a marker and the "A" is still read.
            ++i;
            continue;
        }
        append_folded(out, c, fold_unknown_in_text);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

} // namespace horavia
