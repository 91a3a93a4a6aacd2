"""The colours of the game's authored scenes, as [r, g, b] or [r, g, b, a] in 0..1."""

# The menus.
WHITE = [1, 1, 1]
INK = [0.05, 0.08, 0.16]
MUTED = [0.70, 0.78, 0.92]
GOLD = [0.98, 0.78, 0.25]
GREEN = [0.11, 0.64, 0.32]
GREEN_LIGHT = [0.30, 0.85, 0.50]
NAVY = [0.09, 0.16, 0.33]
NAVY_LIGHT = [0.17, 0.29, 0.54]
RED = [0.78, 0.20, 0.22]
CARD = [0.04, 0.08, 0.18, 0.90]
CARD_EDGE = [0.40, 0.58, 0.98, 0.40]
ROW = [0.11, 0.18, 0.34, 0.96]
SHADOW = [0, 0, 0, 0.35]

# The stadium.
DARK = [0.07, 0.07, 0.08]
STEEL = [0.55, 0.57, 0.6]
CONCRETE = [0.40, 0.41, 0.43]


def number(v, places=4):
    """A number as the scene files hold it: rounded, and whole numbers without a point."""
    v = round(v, places)
    return int(v) if v == int(v) else v


def rgba(c, a=None):
    """A colour rounded to three places, with its alpha replaced when one is given."""
    c = list(c)
    if a is not None:
        c = c[:3] + [a]
    return [round(x, 3) for x in c]


def hexrgb(h):
    """"#rrggbb" as [r, g, b]."""
    h = h.lstrip("#")
    return [number(int(h[i:i + 2], 16) / 255.0) for i in (0, 2, 4)]
