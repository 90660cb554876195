"""Bytes of the data files: Windows-1252 lines ending in CR LF, and the
position conversions of the program's loader and writer, computed exactly.

The program keeps city positions in map pixels and writes them back as
ten-thousandths of the map area. A shipped value must survive that round trip
unchanged, so the conversions below reproduce the program's arithmetic:
80-bit extended floats (64-bit significand), halves rounded to even.
"""

from fractions import Fraction

from .errors import GeneratorError

ENCODING = "cp1252"
LINE_END = b"\r\n"
FILE_UNITS = 10000          # positions in city.dat are ten-thousandths
EXTENDED_BITS = 64          # significand of the x87 extended format


def encode_line(text, what):
    """One line's bytes without its end; stops on text Windows-1252 lacks."""
    if "\r" in text or "\n" in text:
        raise GeneratorError(f"{what}: {text!r} holds a line break")
    try:
        return text.encode(ENCODING)
    except UnicodeEncodeError as err:
        bad = text[err.start:err.end]
        raise GeneratorError(f"{what}: {text!r} has {bad!r}, which Windows-1252 cannot hold") from err


def text_file_bytes(lines, what):
    """Every line followed by CR LF, and nothing after the last one: a blank
    line at the end would make the program read one more, empty entry."""
    return b"".join(encode_line(line, what) + LINE_END for line in lines)


def city_number_line(zone_ind, country_ind, x_file, y_file):
    """The number line the program writes for a city: widths 5, 6, 8, 8."""
    return f"{zone_ind:5d}{country_ind:6d}{x_file:8d}{y_file:8d}"


def to_extended(value):
    """The extended float nearest to an exact rational, ties to even."""
    if value == 0:
        return Fraction(0)
    sign = -1 if value < 0 else 1
    magnitude = abs(Fraction(value))
    exponent = magnitude.numerator.bit_length() - magnitude.denominator.bit_length()
    if Fraction(2) ** exponent > magnitude:
        exponent -= 1
    scale = Fraction(2) ** (EXTENDED_BITS - 1 - exponent)
    significand = round(magnitude * scale)  # Fraction rounds halves to even
    return sign * significand / scale


TEN_THOUSANDTH = to_extended(Fraction(1, FILE_UNITS))  # the program's 0.0001L


def file_to_pixel(file_value, extent):
    """Round(file_value * 0.0001 * extent), as the loader computes it."""
    scaled = to_extended(file_value * TEN_THOUSANDTH)
    return round(to_extended(scaled * extent))


def pixel_to_file(pixel, extent):
    """Round(pixel / extent * 10000), as the writer computes it."""
    ratio = to_extended(Fraction(pixel, extent))
    return round(to_extended(ratio * FILE_UNITS))


def stable_file_value(continuous_file_value, extent):
    """A file value whose pixel is written back as the same value.

    The continuous position is rounded to file units, moved to the pixel the
    loader makes of it, and replaced by the value the writer gives that pixel;
    the first load and save then leave the file unchanged."""
    first = round(Fraction(continuous_file_value))
    stable = pixel_to_file(file_to_pixel(first, extent), extent)
    if pixel_to_file(file_to_pixel(stable, extent), extent) != stable:
        raise GeneratorError(f"file value {stable} does not survive a load and save")
    for exact in (Fraction(stable, FILE_UNITS) * extent, Fraction(file_to_pixel(stable, extent), extent) * FILE_UNITS):
        if abs(exact - int(exact) - Fraction(1, 2)) < Fraction(1, 10**6):
            raise GeneratorError(f"file value {stable} sits on a rounding boundary")
    return stable
