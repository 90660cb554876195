"""world.bmp: land and sea from GSHHG, drawn through GMT, one pixel at a time.

Nine points spread over every pixel are projected back to longitude and
latitude and asked of GMT's shoreline database (gmt select); a pixel is land
or sea as a whole, never a blend, so the picture has no antialiasing:
land and sea are exactly the two colours the program paints with. The
program wipes a moved city marker in the land colour and hides the "Locked"
word under a box of the sea colour, straight onto the map; with the map in
the same two colours both paint-overs vanish into the picture.

A marker wiped on the sea, or across a coast or border line, would leave a
land-coloured disc behind, so the whole box under every city's marker must be
plain land: marker_places moves each city the least it can to find some, and
adds an islet only where there is none near.
"""

import os
import subprocess
import tempfile

from PIL import Image, ImageDraw

from . import marker_places, projection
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

# The program draws and wipes a city's marker as a disc inside the 6 x 6 box
# x - 3 .. x + 2, y - 3 .. y + 2 around the city's pixel (x, y).
MARKER_REACH = marker_places.MARKER_REACH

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


def draw_world(cities):
    """The map picture, W x H, in the palette only, with plain land under every
    city's marker; moves the cities whose markers need it. Returns the picture
    and how each city's marker was placed."""
    width, height = projection.MAP_WIDTH, projection.MAP_HEIGHT
    mask = border_mask(border_lines())
    borders = {j * width + i for j in range(height) for i in range(width) if mask.getpixel((i, j))}
    ground, places = marker_places.place_markers(cities, land_pixels(), borders, LOCK_STRIP)
    picture = Image.new("RGB", (width, height), SEA)
    pixels = picture.load()
    for j in range(height):
        for i in range(width):
            pixels[i, j] = COLOUR_OF_KIND[ground.kind(j * width + i)]
    check_palette(picture)
    check_lock_strip(picture)
    check_land_under_markers(picture, cities)
    return picture, places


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


def check_land_under_markers(picture, cities):
    width = projection.MAP_WIDTH
    for city in cities:
        off = sorted((p % width, p // width) for p in marker_places.box_pixels(city.x_px, city.y_px)
                     if picture.getpixel((p % width, p // width)) != LAND)
        if off:
            where = ", ".join(f"{i},{j}" for i, j in off[:5])
            raise GeneratorError(f"{len(off)} pixels under the marker of {city.name!r} are not land ({where})")


def bmp_bytes(picture):
    """An uncompressed 24-bit BMP."""
    with tempfile.TemporaryDirectory(prefix="horavia-bmp-") as scratch:
        path = os.path.join(scratch, "world.bmp")
        picture.save(path, format="BMP")
        with open(path, "rb") as written:
            return written.read()


def check_markers_clear_of_lock(cities):
    """A marker under the lock indicator would vanish beneath its box, and the
    land of its islet would show through the sea there."""
    x0, y0, x1, y1 = LOCK_STRIP
    for city in cities:
        # The box grown by its rim.
        if city.x_px + MARKER_REACH + 1 > x0 and city.x_px - MARKER_REACH - 1 < x1 and \
                city.y_px + MARKER_REACH + 1 > y0 and city.y_px - MARKER_REACH - 1 < y1:
            raise GeneratorError(f"city {city.name!r} lies under the lock indicator")
