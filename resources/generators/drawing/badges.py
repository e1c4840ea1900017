"""Compositions that the app's own pictures and the stand-in's have in common."""

from drawing.emblems import emblem
from drawing.svg import AMBER, BLUE, CYAN, INK, LIME, ORANGE, PINK, VIOLET, WHITE
from drawing.svg import burst, circle, glow, mix, path, ring, sheen

AURAS = {
    "Ember": ("Flame", ORANGE),
    "Frost": ("Snowflake", CYAN),
    "Thunder": ("Lightning", AMBER),
    "Gale": ("Gale", LIME),
    "Blossom": ("Blossom", PINK),
    "Tide": ("Wave", BLUE),
    "Eclipse": ("Eclipse", VIOLET),
    "Starfall": ("Starfall", WHITE),
}


def aura(name, size):
    sign, color = AURAS[name]
    middle, ground = size / 2, mix(color, INK, 0.86)
    return (
        glow(middle, middle, middle, middle, color, 1)
        + path(burst(middle, middle, size * 0.47, size * 0.33, 12), color, fill_opacity=0.45)
        + circle(middle, middle, size * 0.34, ground)
        + ring(middle, middle, size * 0.34, color, size * 0.018)
        + emblem(sign, middle, middle, size * 0.44, color, ground)
    )


def medal(x, y, radius, color):
    """A blank coin."""
    return circle(x, y, radius, sheen(color)) + ring(x, y, radius * 0.83, mix(color, INK, 0.3), radius * 0.05)
