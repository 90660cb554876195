/*
 * Reduces text to a plain capital form, so that spellings differing in case or accents can be
 * compared byte by byte. Windows-1252 and UTF-8 input are decoded to code points by separate
 * routines, and both pass each one to append_folded, which holds the folding rules. A character
 * without a Latin spelling becomes a marker chosen by the entry point, or is kept in its capital
 * form when all scripts are wanted. The output can be longer than the input, as some letters are
 * spelt with two.
 */
#include "platform/text_fold.h"

#include <array>
#include <cstdint>

namespace horavia {

namespace {

// Passed for `unknown`: keep the character itself (its capital where it has one).
constexpr char fold_keep_unknown = '\0';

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

// Writes one code point in one to four bytes: U+0391 gives 0xC0 | 0x0E and 0x80 | 0x11, that is CE
// 91.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Greek U+0386 to U+03CE: capitals without their accents; 0 where the character stays.
constexpr std::array<char16_t, 0x49> greek_0386{
    0x0391, 0,      0x0395, 0x0397, 0x0399, 0,      0x039F, 0,      0x03A5, 0x03A9, 0x0399, 0,      0,
    0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,
    0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0x0399, 0x03A5, 0x0391,
    0x0395, 0x0397, 0x0399, 0x03A5, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397, 0x0398, 0x0399,
    0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F, 0x03A0, 0x03A1, 0x03A3, 0x03A3, 0x03A4, 0x03A5, 0x03A6,
    0x03A7, 0x03A8, 0x03A9, 0x0399, 0x03A5, 0x039F, 0x03A5, 0x03A9,
};

// The capital of a letter of a script with two cases that the Latin table
// leaves out (Greek, Cyrillic, Armenian); any other character as it is.
char32_t capital_of(char32_t c) {
    // The table is indexed from U+0386: U+03AC is entry 38 and gives U+0391. Both small sigmas,
    // U+03C2 and U+03C3, give U+03A3, so a word-final sigma matches the other form. A 0 entry
    // falls through to the end and leaves the character unchanged.
    if (c >= 0x0386 && c < 0x0386 + greek_0386.size() && greek_0386[c - 0x0386] != 0)
        return greek_0386[c - 0x0386];
    // The basic Cyrillic small letters lie 0x20 above their capitals: U+0430 gives U+0410.
    if (c >= 0x0430 && c <= 0x044F)
        return c - 0x20;
    // This second Cyrillic row lies 0x50 above its capitals: U+0451 gives U+0401.
    if (c >= 0x0450 && c <= 0x045F)
        return c - 0x50;
    // In these ranges a capital has an even code and its small letter the next odd one. Clearing
    // the lowest bit maps U+0461 to U+0460 and leaves U+0460 alone.
    if ((c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF) || (c >= 0x04D0 && c <= 0x052F))
        return c & ~char32_t{1};
    // Here the pairs are the other way round, capitals odd and small letters even, so clearing the
    // bit would be wrong: U+04C2 must give U+04C1.
    if (c >= 0x04C1 && c <= 0x04CE && (c & 1) == 0)
        return c - 1;
    // Armenian small letters lie 0x30 above their capitals: U+0561 gives U+0531.
    if (c >= 0x0561 && c <= 0x0586)
        return c - 0x30;
    return c;
}

// Appends the folded form of one code point. `unknown` is the marker for a character without a
// spelling; fold_keep_unknown in its place asks for the character itself and also lets control
// characters through unchanged.
void append_folded(std::string& out, char32_t c, char unknown) {
    if (c < 0x80) {
        const auto ascii = static_cast<char>(c);
        // A control character that is a marker byte would pass for one: it
        // becomes this side's marker, so that nothing typed ever folds to a
        // name's marker.
        if ((ascii == fold_unknown_in_name || ascii == fold_unknown_in_text) && unknown != fold_keep_unknown)
            out += unknown;
        else
            out += (ascii >= 'a' && ascii <= 'z') ? static_cast<char>(ascii - 'a' + 'A') : ascii;
        return;
    }
    // Stays empty when no case below matches. A blank table entry has the same effect, so U+00D7
    // is treated like a character outside the tables.
    const char* spelt = "";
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
    // The Latin tables come first and capital_of sees only what they leave over, so an accented
    // Latin letter loses its accent even when all scripts are kept.
    if (*spelt == '\0' && unknown == fold_keep_unknown)
        append_utf8(out, capital_of(c));
    else if (*spelt == '\0')
        out += unknown;
    else
        out += spelt;
}

} // namespace

// Each byte is one character, so this side has no decoding errors; only characters without a
// spelling become the name marker. Byte 0x8A, for instance, is U+0160 and folds to "S".
std::string fold_cp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // Only 0x80 to 0x9F differ from Unicode; the other bytes already equal their code points.
        // The unsigned value keeps the table index from going negative.
        const char32_t c = (u >= 0x80 && u < 0xA0) ? cp1252_high[u - 0x80] : u;
        // An unused byte is passed on as U+FFFD, which has no spelling and so ends as the marker.
        // A plain 0 would be taken for an ASCII character.
        append_folded(out, c == 0 ? 0xFFFD : c, fold_unknown_in_name);
    }
    return out;
}

namespace {

// Decodes UTF-8 and folds it character by character. `unknown` governs only characters that
// decode; a byte that does not decode gives the text marker in either mode.
std::string fold_utf8_as(std::string_view utf8, char unknown) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The high bits of the lead byte give the length of the sequence. 0 stands for a byte that
        // cannot start one, such as a stray continuation byte.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        char32_t c = length == 1   ? lead
                     : length == 2 ? (lead & 0x1F)
                     : length == 3 ? (lead & 0x0F)
                                   : (lead & 0x07);
        // The length is checked against the end of the text first, and the loop tests `valid`
        // before each read, so a sequence cut short is not read past the end.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 gives 3 * 64 + 0x29 = 0xE9, which folds
            // to "E".
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out += fold_unknown_in_text;
            // Moves on by one byte, not by the announced length, so that a good character right
            // behind a damaged one is kept: E2 82 followed by "A" gives two markers and then "A".
            ++i;
            continue;
        }
        append_folded(out, c, unknown);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

} // namespace

// Letters of other scripts each become the same marker, so two Cyrillic words of equal length fold
// alike here.
std::string fold_utf8(std::string_view utf8) {
    return fold_utf8_as(utf8, fold_unknown_in_text);
}

// Keeps such letters apart and still ignores their case: U+044F and U+042F both come out as
// U+042F.
std::string fold_utf8_all_scripts(std::string_view utf8) {
    return fold_utf8_as(utf8, fold_keep_unknown);
}

} // namespace horavia
