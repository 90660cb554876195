"""The map's projection: Mercator, Greenwich in the middle, cut at 59° south.

The program's map area is 437 x 291 pixels. A whole-world map at that aspect
needs a projection that can be cut north of Antarctica and still fill the
height: with the same scale across and down, Mercator from 59° S reaches
83.7° N, just past the north of Greenland. Cutting off Antarctica keeps the
strip under the "Locked" indicator (bottom centre) in the open sea.

Pixel coordinates run from the top-left corner of the map area, x to the
right and y downwards; pixel (i, j) covers [i, i+1) x [j, j+1).

    x = W * (lon + 180) / 360
    y = W / (2 pi) * (Y_TOP - ln(tan(pi/4 + lat/2)))
    Y_TOP = ln(tan(pi/4 + SOUTH_EDGE_LAT/2)) + 2 pi * H / W
"""

import math

MAP_WIDTH = 437
MAP_HEIGHT = 291
WEST_EDGE_LON = -180.0
SOUTH_EDGE_LAT = -59.0

PIXELS_PER_RADIAN = MAP_WIDTH / (2 * math.pi)


def mercator_y(lat):
    return math.log(math.tan(math.pi / 4 + math.radians(lat) / 2))


Y_TOP = mercator_y(SOUTH_EDGE_LAT) + MAP_HEIGHT / PIXELS_PER_RADIAN


def project(lon, lat):
    """Continuous pixel position of a point; x wraps into [0, W)."""
    x = (lon - WEST_EDGE_LON) % 360.0 * MAP_WIDTH / 360.0
    y = (Y_TOP - mercator_y(lat)) * PIXELS_PER_RADIAN
    return x, y


def unproject(x, y):
    """Longitude and latitude of a continuous pixel position."""
    lon = WEST_EDGE_LON + x * 360.0 / MAP_WIDTH
    lat = math.degrees(2 * math.atan(math.exp(Y_TOP - y / PIXELS_PER_RADIAN)) - math.pi / 2)
    return lon, lat


def north_edge_lat():
    return unproject(0, 0)[1]
