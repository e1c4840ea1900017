"""Two-colour emblems, each drawn in a square of 100: `c` is its colour and `d` that of its details."""

from drawing.svg import INK, arc, at, burst, circle, group, line, path, polar, rect, ring, slant, through


def _around(count, *parts):
    return "".join(group(*parts, transform=f"rotate({n * 360 / count:g} 50 50)") for n in range(count))


def _soft(outline, c):
    return path(outline, c, stroke=c, stroke_width=5, stroke_linejoin="round")


def _flag(c, d):
    squares = (rect(27 + 15 * x, 17 + 15 * y, 15, 15, d) for x in range(4) for y in range(3) if (x + y) % 2)
    return line("M21 12V92", c, 7) + rect(23, 13, 68, 53, c, 3) + "".join(squares)


def _tachometer(c, d):
    ticks = "".join(through([polar(50, 52, 28, a), polar(50, 52, 35, a)]) for a in range(-120, 121, 40))
    return circle(50, 52, 44, c) + line(ticks, d, 4) + line("M50 52L68 35", d, 6) + circle(50, 52, 8, d)


_EMBLEMS = {
    "Blossom": lambda c, d: _around(5, path("M50 50C26 34 32 12 43 4L50 13L57 4C68 12 74 34 50 50Z", c))
    + circle(50, 50, 8, d),
    "Car": lambda c, d: _soft("M10 48L23 22H77L90 48V80H76V70H24V80H10Z", c)
    + path("M22 44L29 28H71L78 44Z", d)
    + circle(25, 57, 6, d)
    + circle(75, 57, 6, d)
    + line("M42 58H58", d, 4),
    "Cat": lambda c, d: _soft("M16 14L38 28H62L84 14L88 56C88 78 70 86 50 86C30 86 12 78 12 56Z", c)
    + line("M34 49V56M66 49V56", d, 8)
    + line("M40 70Q46 75 50 66Q54 75 60 70", d, 4),
    "Check": lambda c, d: line("M18 53L41 75L83 27", c, 14),
    "Chequered Flag": _flag,
    "Crescent": lambda c, d: path("M46 8A43 43 0 1 0 91 62A35 35 0 0 1 46 8Z", c) + path(burst(74, 28, 14, 5, 4), c),
    "Crown": lambda c, d: _soft("M10 30L32 48L50 18L68 48L90 30L81 70H19Z", c)
    + rect(17, 77, 66, 10, c, 4)
    + circle(50, 55, 6, d),
    "Eclipse": lambda c, d: path(burst(50, 50, 49, 36, 16), c) + circle(53, 48, 29, d),
    "Flame": lambda c, d: path(
        "M52 4C56 26 84 38 84 63C84 82 69 95 50 95C31 95 16 82 16 63C16 50 23 41 30 33"
        "C31 41 34 45 38 47C36 30 41 15 52 4Z",
        c,
    )
    + path("M51 54C56 64 64 68 64 76C64 83 58 88 50 88C42 88 36 83 36 76C36 67 46 64 51 54Z", d),
    "Gale": lambda c, d: line("M10 38H54A13 13 0 1 0 42 20M8 54H78A13 13 0 1 0 68 33M18 70H56A11 11 0 1 1 46 85", c, 8),
    "Gear": lambda c, d: _around(8, rect(41, 4, 18, 22, c, 4)) + circle(50, 50, 34, c) + circle(50, 50, 15, d),
    "Helmet": lambda c, d: _soft("M11 56C11 28 30 13 53 13C76 13 90 31 90 52L86 76L30 87C18 87 11 74 11 56Z", c)
    + path("M12 42H54C64 42 66 56 56 59L11 66Q9 54 12 42Z", d)
    + circle(73, 52, 4, d),
    "Lightning": lambda c, d: _soft("M60 7L20 56H46L39 93L80 41H54Z", c),
    "Lock": lambda c, d: line("M32 46V32A18 18 0 0 1 68 32V46", c, 10)
    + rect(18, 43, 64, 48, c, 9)
    + line("M50 60V74", d, 9),
    "Mark": lambda c, d: slant(10, 16, 42, 68, c) + slant(46, 16, 42, 68, c),
    "Note": lambda c, d: line("M38 76V22L82 13V67", c, 8)
    + path("M38 20L82 11V29L38 38Z", c)
    + circle(27, 77, 15, c)
    + circle(71, 68, 15, c),
    "Pin": lambda c, d: path("M50 96C36 76 18 58 18 38A32 32 0 0 1 82 38C82 58 64 76 50 96Z", c)
    + circle(50, 38, 13, d),
    "Replay": lambda c, d: line(arc(50, 53, 35, 60, 360), c, 11)
    + _soft("M50 5L71 18L50 31Z", c)
    + _soft("M43 41L63 53L43 65Z", c),
    "Snowflake": lambda c, d: _around(6, line("M50 50V7M38 15L50 27L62 15", c, 6)),
    "Stamp": lambda c, d: circle(50, 26, 18, c)
    + _soft("M43 38H57L60 58H84V72H16V58H40Z", c)
    + rect(14, 81, 72, 9, c, 4),
    "Star": lambda c, d: _soft(burst(50, 54, 45, 21, 5), c),
    "Starfall": lambda c, d: _soft(burst(36, 64, 30, 14, 5), c) + line("M50 32L72 10M62 42L92 12M72 54L90 36", c, 6),
    "Steering Wheel": lambda c, d: ring(50, 50, 39, c, 10)
    + line("M14 46Q50 38 86 46M50 48V86", c, 11)
    + circle(50, 48, 14, c)
    + circle(50, 48, 5, d),
    "Summit": lambda c, d: _soft("M6 82L40 18L60 54L70 40L94 82Z", c) + line("M28 48L35 55L41 46L48 55", d, 4),
    "Tachometer": _tachometer,
    "Tag": lambda c, d: rect(5, 24, 90, 52, c, 10) + circle(26, 50, 10, d) + line("M46 42H80M46 58H68", d, 7),
    "Traffic Cone": lambda c, d: _soft("M45 10H55L75 80H25Z", c)
    + rect(10, 78, 80, 12, c, 4)
    + path("M38 32H62L65 43H35ZM32 55H68L71 66H29Z", d),
    "Trophy": lambda c, d: line("M28 22H12Q12 48 34 50M72 22H88Q88 48 66 50", c, 6)
    + _soft("M28 11H72V36A22 24 0 0 1 28 36Z", c)
    + rect(44, 58, 12, 22, c)
    + rect(27, 77, 46, 14, c, 4)
    + path(burst(50, 33, 12, 5, 5), d),
    "Wave": lambda c, d: "".join(line(f"M8 {y}q10.5 -15 21 0t21 0t21 0t21 0", c, 8) for y in (27, 50, 73)),
}


def emblem(name, x, y, size, color, detail=INK):
    """The emblem centred on a point."""
    return at(x - size / 2, y - size / 2, _EMBLEMS[name](color, detail), scale=size / 100)
