"""world.bmp: land and sea from GSHHG, drawn through GMT, one pixel at a time.

Nine points spread over every pixel are projected back to longitude and
latitude and asked of GMT's shoreline database (gmt select); a pixel is land
or sea as a whole, never a blend, so the picture has no antialiasing. The
program hides the "Locked" word under a box of the sea colour, straight onto
the map, so the sea is exactly that colour and the word vanishes into it. A
wiped city marker gives back the picture's own pixels, so cities lie where
the projection puts them, on the coast or off it, and the map is the
coastlines' own.

An island too small to cover four of a pixel's nine points (the Azores,
Hawaii, Samoa, Kiritimati at this scale) would vanish; each such island of
the database gets the one pixel its shore line's middle falls in, so it shows
as a dot of coast, as in any atlas of this size.
"""

import os
import subprocess
import tempfile

from PIL import Image, ImageDraw

from . import projection
from .errors import GeneratorError

LAND = (128, 128, 64)
SEA = (0, 255, 255)
COAST = (64, 64, 32)      # land pixels next to the sea
BORDER = (96, 96, 48)     # national borders, on land only
PALETTE = (LAND, SEA, COAST, BORDER)

SHORELINE_RESOLUTION = "l"   # GSHHG "low", plenty for a 437-pixel world
MIN_ISLAND_KM2 = 100         # smaller islands are left out
MIN_LAKE_KM2 = 5000          # smaller lakes are drawn as land: single-pixel specks otherwise
SUBSAMPLES = 3               # points per pixel across and down, asked of the database
LAND_SAMPLES = 4             # of the 9 points, this many on land make a land pixel

# Under the lock indicator: bottom centre, the lowest 40 rows.
LOCK_STRIP = (200, projection.MAP_HEIGHT - 40, 280, projection.MAP_HEIGHT)  # x0, y0, x1, y1 exclusive

# The program draws a city's marker as a disc inside the 6 x 6 box
# x - 3 .. x + 2, y - 3 .. y + 2 around the city's pixel (x, y).
MARKER_REACH = 3
WIDTH, HEIGHT = projection.MAP_WIDTH, projection.MAP_HEIGHT

COLOUR_OF_KIND = {"land": LAND, "sea": SEA, "coast": COAST, "border": BORDER}


def run_gmt(arguments, stdin_text=""):
    """Runs one GMT module in a scratch folder, so that GMT's history and
    settings files stay out of the tree."""
    with tempfile.TemporaryDirectory(prefix="horavia-gmt-") as scratch:
        env = dict(os.environ, GMT_USERDIR=scratch, GMT_TMPDIR=scratch)
        try:
            done = subprocess.run(["gmt", *arguments], input=stdin_text, capture_output=True,
                                  text=True, cwd=scratch, env=env, check=False)
        except FileNotFoundError as err:
            raise GeneratorError("gmt is not installed (Debian packages gmt and gmt-gshhg-low)") from err
    if done.returncode != 0:
        raise GeneratorError(f"gmt {arguments[0]} failed: {done.stderr.strip()}")
    return done.stdout


def sample_points():
    """'lon lat index' lines for SUBSAMPLES x SUBSAMPLES points spread evenly
    over every pixel, index = j * W + i of the pixel."""
    width, height, n = projection.MAP_WIDTH, projection.MAP_HEIGHT, SUBSAMPLES
    lines = []
    for j in range(height):
        for sj in range(n):
            for i in range(width):
                for si in range(n):
                    lon, lat = projection.unproject(i + (si + 0.5) / n, j + (sj + 0.5) / n)
                    lines.append(f"{lon:.6f} {lat:.6f} {j * width + i}\n")
    return "".join(lines)


def select_counts(points, levels, min_area_km2):
    """How many of each pixel's points gmt select keeps; levels are k(eep) or
    s(kip) for ocean / land / lake / island in a lake / pond in such an island."""
    kept = run_gmt(["select", f"-D{SHORELINE_RESOLUTION}", f"-A{min_area_km2}",
                    f"-N{levels}", "-fg"], points)
    counts = {}
    for line in kept.splitlines():
        if line.strip():
            index = int(line.split()[-1])
            counts[index] = counts.get(index, 0) + 1
    return counts


def land_pixels():
    """Indices (j * W + i) of the pixels that are mostly land: inside a coast
    and not inside one of the large lakes, at enough of their sample points.
    The threshold leans a little towards land so that narrow islands (New
    Caledonia, Fiji) still show."""
    points = sample_points()
    inside_coast = select_counts(points, "s/k/k/k/k", MIN_ISLAND_KM2)
    large_lakes = select_counts(points, "s/s/k/s/s", MIN_LAKE_KM2)
    return {index for index, count in inside_coast.items()
            if count - large_lakes.get(index, 0) >= LAND_SAMPLES}


def shore_lines(levels=("1", "3")):
    """The database's shore lines of land (level 1) and of islands in lakes
    (level 3), as lists of (lon, lat); a line is cut where the database's
    bins are."""
    dump = run_gmt(["coast", "-R-180/180/-90/90", f"-D{SHORELINE_RESOLUTION}", f"-A{MIN_ISLAND_KM2}",
                    "-W", "-M"])
    lines, current, keep = [], [], False
    for line in dump.splitlines():
        if line.startswith(">"):
            if keep and current:
                lines.append(current)
            current, keep = [], line.rsplit(" ", 1)[-1] in levels
        elif line.strip():
            lon, lat = (float(v) for v in line.split()[:2])
            current.append((lon, lat))
    if keep and current:
        lines.append(current)
    return lines


def island_dots(land, lines, keep_clear):
    """The pixel of each shore line that no land pixel of the picture is near:
    a small island. Its pixel is the one the middle of its points falls in.
    None goes under the lock indicator, which must stay open sea."""
    dots = set()
    for line in lines:
        points = [projection.project(lon, lat) for lon, lat in line]
        xs, ys = [x for x, _ in points], [y for _, y in points]
        if max(xs) - min(xs) > WIDTH / 2:
            continue  # runs across the 180th meridian: a large land mass's piece
        if min(ys) < 0 or max(ys) >= HEIGHT:
            continue  # off the map, or cut by its edge: Antarctica's shore is no island
        i0, i1 = int(min(xs)) - 1, int(max(xs)) + 1
        j0, j1 = max(int(min(ys)) - 1, 0), min(int(max(ys)) + 1, HEIGHT - 1)
        if any(j * WIDTH + i % WIDTH in land for j in range(j0, j1 + 1) for i in range(i0, i1 + 1)):
            continue
        i, j = int(sum(xs) / len(xs)) % WIDTH, int(sum(ys) / len(ys))
        x0, y0, x1, y1 = keep_clear
        if not (x0 <= i < x1 and y0 <= j < y1):
            dots.add(j * WIDTH + i)
    return dots


SIDE_STEPS = ((1, 0), (-1, 0), (0, 1), (0, -1))


def pixel_kind(index, land, borders):
    """Sea; coast (land beside the sea, across a pixel's side); a border on
    the land; or plain land."""
    if index not in land:
        return "sea"
    i, j = index % WIDTH, index // WIDTH
    for di, dj in SIDE_STEPS:
        nj = j + dj
        if 0 <= nj < HEIGHT and nj * WIDTH + (i + di) % WIDTH not in land:
            return "coast"
    return "border" if index in borders else "land"


def border_lines():
    """National borders as lists of (lon, lat)."""
    dump = run_gmt(["coast", "-R-180/180/-90/90", f"-D{SHORELINE_RESOLUTION}", "-N1", "-M"])
    lines, current = [], []
    for line in dump.splitlines():
        if line.startswith(">"):
            if len(current) > 1:
                lines.append(current)
            current = []
        elif line.strip():
            lon, lat = (float(v) for v in line.split()[:2])
            current.append((lon, lat))
    if len(current) > 1:
        lines.append(current)
    return lines


def border_mask(lines):
    """Pixels that a border line passes, drawn without antialiasing."""
    mask = Image.new("1", (projection.MAP_WIDTH, projection.MAP_HEIGHT), 0)
    pen = ImageDraw.Draw(mask)
    for line in lines:
        points = [projection.project(lon, lat) for lon, lat in line]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            if abs(x1 - x0) < projection.MAP_WIDTH / 2:  # skip the jump across 180°
                pen.line([(int(x0), int(y0)), (int(x1), int(y1))], fill=1)
    return mask


def draw_world():
    """The map picture, W x H, in the palette only, and the pixels of the
    small islands drawn as dots."""
    mask = border_mask(border_lines())
    borders = {j * WIDTH + i for j in range(HEIGHT) for i in range(WIDTH) if mask.getpixel((i, j))}
    land = land_pixels()
    dots = island_dots(land, shore_lines(), LOCK_STRIP)
    land |= dots
    picture = Image.new("RGB", (WIDTH, HEIGHT), SEA)
    pixels = picture.load()
    for j in range(HEIGHT):
        for i in range(WIDTH):
            pixels[i, j] = COLOUR_OF_KIND[pixel_kind(j * WIDTH + i, land, borders)]
    check_palette(picture)
    check_lock_strip(picture)
    return picture, dots


def check_palette(picture):
    colours = {colour for _, colour in picture.getcolors(maxcolors=1 << 24)}
    stray = colours - set(PALETTE)
    if stray:
        raise GeneratorError(f"map has colours outside its palette: {sorted(stray)}")


def check_lock_strip(picture):
    x0, y0, x1, y1 = LOCK_STRIP
    land = [(i, j) for j in range(y0, y1) for i in range(x0, x1) if picture.getpixel((i, j)) != SEA]
    if land:
        where = ", ".join(f"{lat:.1f}/{lon:.1f}" for lon, lat in
                          (projection.unproject(i + 0.5, j + 0.5) for i, j in land[:5]))
        raise GeneratorError(f"{len(land)} land pixels under the lock indicator (lat/lon {where})")


def bmp_bytes(picture):
    """An uncompressed 24-bit BMP."""
    with tempfile.TemporaryDirectory(prefix="horavia-bmp-") as scratch:
        path = os.path.join(scratch, "world.bmp")
        picture.save(path, format="BMP")
        with open(path, "rb") as written:
            return written.read()


def check_markers_clear_of_lock(cities):
    """A marker under the lock indicator would vanish beneath its box."""
    x0, y0, x1, y1 = LOCK_STRIP
    for city in cities:
        if city.x_px + MARKER_REACH > x0 and city.x_px - MARKER_REACH < x1 and \
                city.y_px + MARKER_REACH > y0 and city.y_px - MARKER_REACH < y1:
            raise GeneratorError(f"city {city.name!r} lies under the lock indicator")
