"""Where each city's marker goes: on plain land, moved as little as the map allows.

The program draws a city's marker as a disc in the 6 x 6 box x - 3 .. x + 2,
y - 3 .. y + 2 around the city's pixel, and wipes it in the land colour when
another city becomes current. A wipe on the sea, or over a coast or border
line, leaves a land-coloured disc the map never had, so the whole box must be
plain land. At 437 pixels for the world few cities have that where they are:
England is five pixels wide, Korea three, and Central Asia is all borders.

Each city, in file order, goes to

1. the nearest pixel within NUDGE_PX of its own whose box is plain land
   already, in the same part of the map as the city (see own_regions);
2. else the place within FAR_NUDGE_PX that costs least. A box there that is
   not all plain land becomes an islet: the box made plain land (a border
   passing there is cut) with a rim of land round it for the coast line to
   run in. The islet costs a point for every pixel of the picture it
   changes, more for every pixel of a strait or a narrow gulf it fills, for
   every sea pixel it leaves in a new one and for every border pixel it
   cuts (see islet_plan.cost); the move costs its length squared. So a clean
   box four pixels off beats an islet that fills the Gulf of Finland, and
   Athens's islet juts into the open sea rather than into the Aegean;
3. else the same without keeping to the city's part of the map, for the few
   whose country at this size is a pixel or two between borders.

An islet grows only the land the city stands on, or stands alone when the
city lies in the open sea. It never touches a second land mass, not even at
a corner, never cuts a stretch of sea in two (closes a strait or makes a
lake of a bay) and never fills one; the islets placed before count as land.
A city that cannot be placed so stops the generator.

Pixels are indices j * W + i. The map wraps across its left and right edges,
where the world goes on; the program clips a marker there instead.
"""

from collections import deque
from dataclasses import dataclass

from PIL import Image, ImageFilter

from . import cities as city_source
from . import projection
from .errors import GeneratorError

MARKER_REACH = 3   # the box runs from x - 3 to x + 2 and y - 3 to y + 2
NUDGE_PX = 3       # the first search, from the pixel the projection gives
FAR_NUDGE_PX = 6   # the furthest a city moves, when nothing nearer will do
NARROW_PX = 5      # sea that no square of sea this wide covers is a strait,
                   # a narrow gulf or a bay
# What an islet costs: one for each pixel of the picture it changes, and on
# top of that for each pixel of a strait or narrow gulf it fills, each sea
# pixel it leaves in a new one and each border pixel it cuts:
FILL_COST = 4
NARROWING_COST = 1
BORDER_COST = 2

WIDTH, HEIGHT = projection.MAP_WIDTH, projection.MAP_HEIGHT
SIDE_STEPS = ((1, 0), (-1, 0), (0, 1), (0, -1))
ALL_STEPS = SIDE_STEPS + ((1, 1), (1, -1), (-1, 1), (-1, -1))


def neighbours(index, steps):
    i, j = index % WIDTH, index // WIDTH
    for di, dj in steps:
        nj = j + dj
        if 0 <= nj < HEIGHT:
            yield nj * WIDTH + (i + di) % WIDTH


def components(pixels, steps):
    """A label for each pixel: pixels joined through steps share one."""
    label = {}
    for start in sorted(pixels):
        if start in label:
            continue
        label[start] = start
        queue = deque([start])
        while queue:
            for other in neighbours(queue.popleft(), steps):
                if other in pixels and other not in label:
                    label[other] = start
                    queue.append(other)
    return label


def box_pixels(x, y):
    """The marker's box, clipped to the map as the program clips it."""
    return {j * WIDTH + i for j in range(max(y - MARKER_REACH, 0), min(y + MARKER_REACH, HEIGHT))
            for i in range(max(x - MARKER_REACH, 0), min(x + MARKER_REACH, WIDTH))}


def offsets(radius):
    """(dx, dy) within radius, nearest first, ties from the top left."""
    r = int(radius)
    return sorted(((dx, dy) for dy in range(-r, r + 1) for dx in range(-r, r + 1)
                   if dx * dx + dy * dy <= radius * radius),
                  key=lambda d: (d[0] * d[0] + d[1] * d[1], d[1], d[0]))


def narrow_sea(land):
    """The sea pixels that no NARROW_PX x NARROW_PX square of sea covers: what
    a morphological opening takes from the sea. The picture is widened by the
    far edge on each side, so that the map wraps; at its top and bottom the
    filters look at the rows the map has and no further."""
    pad = NARROW_PX
    rows = bytearray(b"\xff") * (WIDTH * HEIGHT)
    for p in land:
        rows[p] = 0
    sea = Image.frombytes("L", (WIDTH, HEIGHT), bytes(rows))
    wide = Image.new("L", (WIDTH + 2 * pad, HEIGHT))
    wide.paste(sea, (pad, 0))
    wide.paste(sea.crop((WIDTH - pad, 0, WIDTH, HEIGHT)), (0, 0))
    wide.paste(sea.crop((0, 0, pad, HEIGHT)), (WIDTH + pad, 0))
    opened = wide.filter(ImageFilter.MinFilter(NARROW_PX)).filter(ImageFilter.MaxFilter(NARROW_PX))
    kept = opened.crop((pad, 0, WIDTH + pad, HEIGHT)).tobytes()
    return {p for p in range(WIDTH * HEIGHT) if rows[p] and not kept[p]}


class ground:
    """The picture as kinds of pixel, "sea", "coast", "border" or "land", with
    the islets added so far."""

    def __init__(self, land, borders, keep_clear):
        self.land = set(land)
        self.borders = set(borders) & self.land   # drawn on the database's land only
        self.plain = set()                        # islet boxes: land whatever lies round them
        self.keep_clear = keep_clear              # x0, y0, x1, y1 exclusive: must stay sea
        self.narrow = narrow_sea(self.land)       # sea pixels of straits and narrow gulfs
        every = set(range(WIDTH * HEIGHT))
        self.mass = components(self.land, SIDE_STEPS)
        self.sea = components(every - self.land, SIDE_STEPS)
        # The parts of the land that coasts and drawn borders enclose: at this
        # size a country, or a piece of one, as the map shows it.
        self.region = components({p for p in self.land if self.kind(p) == "land"}, SIDE_STEPS)

    def kind(self, index, added=frozenset(), boxed=frozenset()):
        """What the pixel shows; with added land and boxes, what it would show."""
        if index in self.plain or index in boxed:
            return "land"
        if index not in self.land and index not in added:
            return "sea"
        for other in neighbours(index, SIDE_STEPS):
            if other not in self.land and other not in added:
                return "coast"
        return "border" if index in self.borders else "land"

    def in_keep_clear(self, index):
        x0, y0, x1, y1 = self.keep_clear
        return x0 <= index % WIDTH < x1 and y0 <= index // WIDTH < y1

    def nearest(self, index, labels, reach):
        """The labels of the labelled pixels nearest to index, within reach."""
        best, found = None, set()
        x, y = index % WIDTH, index // WIDTH
        for dy in range(-reach, reach + 1):
            for dx in range(-reach, reach + 1):
                if not 0 <= y + dy < HEIGHT:
                    continue
                other = (y + dy) * WIDTH + (x + dx) % WIDTH
                if other not in labels:
                    continue
                d = dx * dx + dy * dy
                if best is None or d < best:
                    best, found = d, {labels[other]}
                elif d == best:
                    found.add(labels[other])
        return found

    def nearest_to_point(self, x, y, labels, reach):
        """The labels of the labelled pixels whose centres lie nearest to the
        point x, y (map pixels, not rounded), within reach of its pixel."""
        best, found = None, set()
        i0, j0 = int(x), int(y)
        for j in range(max(j0 - reach, 0), min(j0 + reach + 1, HEIGHT)):
            for i in range(i0 - reach, i0 + reach + 1):
                other = j * WIDTH + i % WIDTH
                if other not in labels:
                    continue
                d = (i + 0.5 - x) ** 2 + (j + 0.5 - y) ** 2
                if best is None or d < best - 1e-9:
                    best, found = d, {labels[other]}
                elif d <= best + 1e-9:
                    found.add(labels[other])
        return found

    def is_clean(self, box):
        return bool(box) and all(self.kind(p) == "land" for p in box)

    def sea_stays_open(self, added):
        """False when the added land would cut a stretch of sea in two (close
        a strait, make a lake of a bay) or fill one."""
        edge = {}
        for p in added:
            for other in neighbours(p, SIDE_STEPS):
                if other not in self.land and other not in added:
                    edge.setdefault(self.sea[other], set()).add(other)
        if any(self.sea[p] not in edge for p in added):
            return False
        return all(self.linked(pixels, added) for pixels in edge.values())

    def linked(self, pixels, added):
        """Whether the sea left after adding the land links all these pixels.
        The sea is followed out from all of them at once, a pixel from each
        spreading patch in turn, and patches that meet become one; a patch
        with nowhere left to go before they are all one is cut off. So a
        closed bay is found as soon as it is walked, and the ocean is never
        walked whole."""
        parent = {p: p for p in pixels}
        patch = dict(parent)                          # sea pixel reached -> patch it was reached from
        queues = {p: deque([p]) for p in pixels}

        def root(p):
            while parent[p] != p:
                parent[p] = parent[parent[p]]
                p = parent[p]
            return p

        while len(queues) > 1:
            for label in list(queues):
                if len(queues) == 1:
                    break
                if label not in queues:
                    continue              # merged into another this round
                if not queues[label]:
                    return False
                for other in neighbours(queues[label].popleft(), SIDE_STEPS):
                    if other in self.land or other in added:
                        continue
                    if other not in patch:
                        patch[other] = label
                        queues[label].append(other)
                        continue
                    met = root(patch[other])
                    if met != label:
                        small, large = sorted((label, met), key=lambda r: len(queues[r]))
                        parent[small] = large
                        queues[large].extend(queues.pop(small))
                        label = large
        return True

    def islet(self, x, y, own_masses):
        """What an islet at x, y would do, or None when it would touch a land
        mass other than the city's own, stand apart from the city's own land,
        close a strait, fill a stretch of sea or reach under the lock."""
        box = box_pixels(x, y)
        grown = box | {other for p in box for other in neighbours(p, SIDE_STEPS)}
        if any(self.in_keep_clear(p) for p in grown):
            return None
        added = {p for p in grown if p not in self.land}
        touched = {self.mass[p] for p in grown if p in self.land}
        touched |= {self.mass[other] for p in added for other in neighbours(p, ALL_STEPS)
                    if other in self.land}
        if own_masses:
            if len(touched) != 1 or not touched <= own_masses:
                return None
        elif touched:
            return None
        if not self.sea_stays_open(added):
            return None
        looked_at = grown | {other for p in added for other in neighbours(p, SIDE_STEPS)}
        return islet_plan(
            box=box, added=added,
            changed=sum(1 for p in looked_at if self.kind(p) != self.kind(p, added, box)),
            filled=len(added & self.narrow),
            narrowed=len(self.narrowed_beside(x, y, added)),
            cut=sum(1 for p in box if self.kind(p) == "border"))

    def narrowed_beside(self, x, y, added):
        """The sea pixels that the added land round x, y would leave in a
        strait or narrow gulf that was not one before. Whether a pixel is
        narrow depends only on the sea within 2 * (NARROW_PX // 2) of it, so
        only pixels that close to the islet can change, and a window twice
        as wide round it decides them. The window stops where the map stops,
        as narrow_sea's picture does."""
        near = 2 * (NARROW_PX // 2)
        reach = MARKER_REACH + 1 + 2 * near
        top, bottom = max(y - reach, 0), min(y + reach, HEIGHT)
        width, height = 2 * reach, bottom - top
        rows = bytearray(width * height)
        for wj in range(height):
            for wi in range(width):
                p = (top + wj) * WIDTH + (x - reach + wi) % WIDTH
                if p not in self.land and p not in added:
                    rows[wj * width + wi] = 255
        window = Image.frombytes("L", (width, height), bytes(rows))
        kept = window.filter(ImageFilter.MinFilter(NARROW_PX)).filter(ImageFilter.MaxFilter(NARROW_PX)).tobytes()
        found = set()
        for wj in range(height):
            j = top + wj
            if abs(j - y) > reach - near:
                continue
            for wi in range(near, width - near):
                k = wj * width + wi
                p = j * WIDTH + (x - reach + wi) % WIDTH
                if rows[k] and not kept[k] and p not in self.narrow:
                    found.add(p)
        return found

    def add_islet(self, box, added):
        masses = {self.mass[other] for p in added for other in neighbours(p, ALL_STEPS) if other in self.land}
        masses |= {self.mass[p] for p in box if p in self.land}
        label = masses.pop() if masses else min(added)
        self.land |= added
        self.plain |= box
        self.narrow = narrow_sea(self.land)
        for p in added:
            self.mass[p] = label
            del self.sea[p]


@dataclass
class islet_plan:
    """What an islet does to the picture."""
    box: set
    added: set          # sea pixels it makes land: the box's and its rim's
    changed: int        # pixels that show something else
    filled: int         # of the added, sea of straits and narrow gulfs
    narrowed: int       # sea pixels it leaves in a strait or narrow gulf that was none
    cut: int            # border pixels under the box

    def cost(self):
        return self.changed + FILL_COST * self.filled + NARROWING_COST * self.narrowed + BORDER_COST * self.cut


class city_place:
    """How a city's marker was placed, for the report."""

    def __init__(self, city, projected, islet, kept_region):
        self.name = city.name
        self.projected = projected        # (x, y) the projection gave
        self.placed = (city.x_px, city.y_px)
        self.islet = islet                # its islet_plan, None when its box was plain land already
        self.kept_region = kept_region    # still in the part of the map it was in

    @property
    def distance(self):
        (x0, y0), (x1, y1) = self.projected, self.placed
        return ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5


class placer:
    def __init__(self, cities, land, borders, keep_clear):
        self.cities = cities
        self.map = ground(land, borders, keep_clear)
        self.projected = {id(c): (c.x_px, c.y_px) for c in cities}
        self.exact = {id(c): projection.project(c.lon, c.lat) for c in cities}
        self.places = {}

    def own_masses(self, city):
        """The land the city stands on or beside: the land nearest to its
        true place, within the marker's reach. A city further out is in the
        open sea."""
        return self.map.nearest_to_point(*self.exact[id(city)], self.map.mass, MARKER_REACH)

    def own_regions(self, city):
        """The parts of its land that the drawn borders and coasts give the
        city, as its pixel shows them: the one the pixel lies in, else the
        nearest ones on its own land within the marker's reach; of several
        as near, those nearest to its true place, which settles a city on a
        shore between two countries (Toronto on Lake Ontario). None when
        the map cannot tell."""
        x, y = self.projected[id(city)]
        here = y * WIDTH + x
        if here in self.map.region:
            return {self.map.region[here]}
        masses = self.own_masses(city)
        on_own_land = {p: label for p, label in self.map.region.items() if self.map.mass[p] in masses}
        nearest = self.map.nearest(here, on_own_land, MARKER_REACH)
        if len(nearest) < 2:
            return nearest
        tied = {p: label for p, label in on_own_land.items() if label in nearest}
        return self.map.nearest_to_point(*self.exact[id(city)], tied, MARKER_REACH + 1)

    def in_own_region(self, centre, regions):
        """Whether a pixel lies in one of the regions or, on a coast, a border
        or the sea, has one of them among the regions nearest to it; always
        when there are no regions to keep to."""
        if regions is None:
            return True
        if centre in self.map.region:
            return self.map.region[centre] in regions
        near = self.map.nearest(centre, self.map.region, MARKER_REACH)
        return not near or bool(near & regions)

    def candidates(self, city, radius, keep_region):
        """The pixels within radius that another city does not hold; with
        keep_region, only those in the city's own part of the map."""
        x0, y0 = self.projected[id(city)]
        taken = {(c.x_px, c.y_px) for c in self.cities if c is not city}
        regions = self.own_regions(city) if keep_region else set()
        for dx, dy in offsets(radius):
            x, y = x0 + dx, y0 + dy
            if not (0 <= x < WIDTH and 0 <= y < HEIGHT) or (x, y) in taken:
                continue
            if regions and not self.in_own_region(y * WIDTH + x, regions):
                continue  # across a drawn border, in the next country
            yield x, y

    def try_clean(self, city, radius):
        for x, y in self.candidates(city, radius, keep_region=True):
            if self.map.is_clean(box_pixels(x, y)):
                self.move(city, x, y)
                return True
        return False

    def try_islet(self, city, radius, keep_region=True):
        """The place within radius whose islet costs least, its move counting
        its length squared; a place whose box is plain land already changes
        nothing."""
        own = self.own_masses(city)
        x0, y0 = self.projected[id(city)]
        best = None
        for x, y in self.candidates(city, radius, keep_region):
            plan = self.map.islet(x, y, own)
            if plan is None:
                continue
            key = plan.cost() + (x - x0) ** 2 + (y - y0) ** 2
            if best is None or key < best[0]:
                best = (key, x, y, plan)
        if best is None:
            return False
        _, x, y, plan = best
        if plan.changed:
            self.map.add_islet(plan.box, plan.added)
        kept_region = keep_region or self.in_own_region(y * WIDTH + x, self.own_regions(city) or None)
        self.move(city, x, y, plan if plan.changed else None, kept_region)
        return True

    def move(self, city, x, y, islet=None, kept_region=True):
        city_source.move_to_pixel(city, x, y)
        self.places[id(city)] = city_place(city, self.projected[id(city)], islet, kept_region)

    def place_all(self):
        waiting = [c for c in self.cities if not self.try_clean(c, NUDGE_PX)]
        waiting = [c for c in waiting if not self.try_islet(c, FAR_NUDGE_PX)]
        # Where a country is a pixel or two of land between borders, or its
        # own part of the coast has no room, its land mass has to do.
        waiting = [c for c in waiting if not self.try_islet(c, FAR_NUDGE_PX, keep_region=False)]
        if waiting:
            raise GeneratorError(
                f"no place for the marker of {listed(waiting)} within {FAR_NUDGE_PX} pixels "
                "that neither joins two land masses nor closes a strait")
        return [self.places[id(c)] for c in self.cities]


def listed(cities):
    return ", ".join(repr(c.name) for c in cities)


def place_markers(cities, land, borders, keep_clear):
    """Moves every city to plain land, adding islets where it must; returns
    the ground to paint and how each city was placed, in file order."""
    work = placer(cities, land, borders, keep_clear)
    places = work.place_all()
    return work.map, places
