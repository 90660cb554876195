"""A picture to look at: the map enlarged, with every city's marker where the
program draws it and the lock indicator's place outlined. Not shipped."""

from PIL import ImageDraw, ImageFont

from . import world_map

SCALE = 3
MARKER_OUTLINE = (255, 255, 255)
MARKER_FILL = (0, 0, 0)
HOME_FILL = (0, 255, 0)
LABEL = (0, 0, 128)
LOCK_OUTLINE = (255, 0, 0)


def marker_box(x, y):
    """The program's 6 x 6 marker around a city pixel, scaled (right and bottom exclusive)."""
    return [(x - 3) * SCALE, (y - 3) * SCALE, (x + 3) * SCALE - 1, (y + 3) * SCALE - 1]


def render(picture, cities, labels=True):
    big = picture.resize((picture.width * SCALE, picture.height * SCALE), resample=0)
    pen = ImageDraw.Draw(big)
    font = ImageFont.load_default()
    x0, y0, x1, y1 = world_map.LOCK_STRIP
    pen.rectangle([x0 * SCALE, y0 * SCALE, x1 * SCALE - 1, y1 * SCALE - 1], outline=LOCK_OUTLINE)
    for index, city in enumerate(cities):
        fill = HOME_FILL if index == 0 else MARKER_FILL
        pen.ellipse(marker_box(city.x_px, city.y_px), fill=fill, outline=MARKER_OUTLINE)
        if labels:
            pen.text((city.x_px * SCALE + 8, city.y_px * SCALE - 5), city.name, fill=LABEL, font=font)
    return big


def save(picture, cities, path_stem):
    """Writes STEM.png (labelled) and STEM-plain.png (markers only)."""
    render(picture, cities).save(f"{path_stem}.png")
    render(picture, cities, labels=False).save(f"{path_stem}-plain.png")
