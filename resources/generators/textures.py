"""Draws the picture families that ship under Textures/; docs/pictures.md lists them."""

import sys
from pathlib import Path
from random import Random

from drawing.badges import aura, medal
from drawing.cars import car, place, silhouette
from drawing.emblems import emblem
from drawing.files import table, write_pictures
from drawing.scenery import scenery_filling
from drawing.svg import (
    AMBER, BLUE, CYAN, GREEN, INK, LIME, LINE, METALS, MUTED, ORANGE, PINK, RAISED, RED, SURFACE, VIOLET,
    WHITE,
    accent, at, burst, circle, document, fade, glow, line, mix, path, rect, ring, sheen, slant, text, through,
)  # fmt: skip

PRISM = fade(CYAN, VIOLET, PINK, AMBER, across=True)
CLASSES = {"R": "#C9CFDF", "C": MUTED, "B": LIME, "A": CYAN, "S": ORANGE, "SS": AMBER}
CHAPTERS = (
    "Ignition",
    "First Rival",
    "Toll Gate",
    "Dockside",
    "Neon Rain",
    "Slipstream",
    "The Wager",
    "Red Lamps",
    "High Wind",
    "Switchback",
    "Cold Tyres",
    "Old Debts",
    "Furnace",
    "Blackout",
    "Tailwind",
    "Low Tide",
    "Long Night",
    "Last Exit",
    "Redline",
    "Daybreak",
)


def number_plates():
    makers = {0} | {int(row[1]) for row in table("car_models", has_header=True)}
    for letter, ground, ink in (("W", "#F4F5EF", "#17553A"), ("G", "#17553A", "#F4F5EF"), ("Y", "#FFD630", "#16181F")):
        prefix = f"NumberPlate/{letter}_"
        bolts = (circle(x, 28, 7, sheen(METALS["Silver"]), stroke=MUTED) for x in (48, 282))
        yield prefix + "NumberPlate", document(
            330,
            165,
            rect(0, 0, 330, 165, fade(ground, mix(ground, INK, 0.1)), 14),
            rect(6, 6, 318, 153, "none", 9, stroke=ink, stroke_width=2, stroke_opacity=0.5),
            *bolts,
            text("ら", 40, 110, 42, ink),
        )
        for number, name, _ in table("prefectures"):
            short = name if name == "北海道" else name[:-1]
            yield f"{prefix}Location_{int(number):02}", document(120, 44, text(short, 60, 22, 38, ink, fit=116))
        for maker in makers:
            yield f"{prefix}Maker_{maker:02}", document(80, 44, text(f"3{maker:02}", 40, 22, 38, ink, fit=80))
        for digit in range(10):
            yield f"{prefix}Number_{digit}", document(60, 96, text(str(digit), 30, 48, 92, ink))
        yield prefix + "Number_Dot", document(60, 96, circle(30, 48, 8, ink))


def level_badges():
    honours = {"Ace": fade(RED, ORANGE, across=True), "Master": fade(VIOLET, PINK, across=True), "Legend": PRISM}
    for _, name, badge, has_text_image in table("levels", has_header=True):
        yield f"Level/Rank_{badge}", document(130, 48, slant(0, 0, 130, 48, (CLASSES | honours)[badge]))
        if has_text_image == "1":
            yield f"Level/RankText_{badge}", document(130, 48, text(name, 65, 24, 28, INK, fit=102, lean=True))
    # A level that the table does not know yet has an empty badge name.
    yield "Level/Rank_", document(130, 48, slant(0, 0, 130, 48, LINE))


def story_titles():
    for index, name in enumerate(CHAPTERS):
        color = (BLUE, GREEN, ORANGE, RED)[index % 4]
        yield f"StoryTitle/StoryTitle{index + 1:02}_158x62", document(
            158,
            62,
            rect(0, 0, 158, 62, fade(mix(color, INK, 0.62), mix(color, INK, 0.85), across=True), 8),
            slant(8, 9, 15, 44, color),
            text(f"CHAPTER {index + 1}", 30, 18, 14, mix(color, WHITE, 0.55), anchor="start"),
            text(name, 29, 41, 22, WHITE, fit=126, anchor="start", lean=True),
        )


def grades():
    for index in range(20):
        color = (METALS["Bronze"], METALS["Silver"], METALS["Gold"], VIOLET)[index // 5]
        stars = (emblem("Star", 68 + 26 * n, 24, 24, color if n <= index % 5 else LINE) for n in range(5))
        yield f"Grade/Level{index + 1:02}_198x48", document(
            198,
            48,
            rect(1, 3, 196, 42, SURFACE, 21, stroke=color, stroke_width=2),
            medal(24, 24, 24, color),
            text(str(index + 1), 24, 24, 23, INK),
            *stars,
        )


def aura_motifs():
    for number, name in table("auramotif"):
        yield f"AuraMotif/AuraMotif{int(number):03}_205x205", document(205, 205, aura(name, 205))


# The corners of each course, as column and row of a grid of ten by ten.
CIRCUITS = (
    "18 12 41 44 72 92 97 57 59",
    "59 57 97 92 72 44 41 12 18",
    "27 13 31 71 93 97 79 56 39",
    "19 11 41 46 66 61 91 99",
    "08 15 53 70 92 75 56 39",
    "01 30 53 84 98 69 46 14",
    "19 07 66 14 63 31 70 92 99",
    "10 80 92 33 85 37 88 29 05",
    "18 12 82 94 64 66 96 88",
    "09 03 33 30 80 84 55 98 69 37",
    "06 22 51 90 83 44 47 99 29",
    "19 03 21 44 50 92 74 98 66 49",
)


def _circuit(course, color):
    corners = [(17 + 14 * int(column), 17 + 14 * int(row)) for column, row in CIRCUITS[course].split()]
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(corners, corners[1:] + corners[:1])]
    bends = (f"Q{c[0]:.1f} {c[1]:.1f} {m[0]:.1f} {m[1]:.1f}" for c, m in zip(corners, middles))
    track = through(middles[-1:]) + "".join(bends) + "Z"
    return (
        line(track, color, 15, stroke_opacity=0.2)
        + line(track, color, 6)
        + circle(*middles[-1], 7, WHITE, stroke=INK, stroke_width=3)
    )


def course_icons():
    areas = table("area_avatar")
    colors = {row[1]: color for row, color in zip(areas, (CYAN, PINK, BLUE, LIME, ORANGE, VIOLET), strict=True)}
    for course, _, area, file in table("course_timeAttack"):
        tile = rect(0, 0, 160, 160, fade(mix(colors[area], INK, 0.78), mix(colors[area], INK, 0.92)), 18)
        yield f"CourseIcon/{file}", document(160, 160, tile, _circuit(int(course), colors[area]))
    for _, name, _, code, file in areas:
        yield f"CourseIcon/{file}", document(
            160, 160, scenery_filling(name, 160, 160), text(code, 80, 136, 26, colors[name], lean=True)
        )


def user_icons():
    colors = (RED, WHITE, CYAN, AMBER, ORANGE, VIOLET, AMBER, METALS["Gold"], PINK, LIME, ORANGE, BLUE)
    for (_, name, file), color in zip(table("user_icon"), colors, strict=True):
        ground = mix(color, SURFACE, 0.82)
        yield f"UserIcon/{file}", document(
            128,
            128,
            circle(64, 64, 62, ground, stroke=mix(color, SURFACE, 0.4), stroke_width=3),
            emblem(name, 64, 64, 74, color, ground),
        )


def mile_ranks():
    paints = {
        "N": CLASSES["R"],
        **{name: CLASSES[name] for name in ("C", "B", "A", "S", "SS")},
        "SSS": "#FF7583",
        "SSSS": PINK,
        "SSSSS": VIOLET,
        "SSSSSS": PRISM,
    }
    for name, paint in paints.items():
        if name == "SSSSSS":
            badge = slant(0, 0, 182, 34, paint) + text("RANK " + name, 91, 17, 24, INK, fit=164, lean=True)
        else:
            badge = (
                slant(0, 0, 182, 34, LINE)
                + slant(84, 0, 98, 34, paint)
                + text(name, 133, 17, 26, INK, fit=82, lean=True)
            )
        yield f"MileRank/MileRank_182x34_{name}", document(182, 34, badge)
        yield f"MileRank/Gauge_Fill_{name}", document(600, 20, rect(0, 0, 600, 20, paint, 10))


def places_and_counters():
    for number, color in enumerate(METALS.values(), 1):
        yield f"Rank/Rank_{number}", document(72, 72, medal(36, 36, 35, color), text(str(number), 36, 36, 38, INK))
    for sign in ("Star", "Trophy"):
        for name, color in (METALS | {"Prism": VIOLET}).items():
            yield f"Counter/{sign}_{name}", document(72, 72, emblem(sign, 36, 36, 70, color, mix(color, INK, 0.5)))


def excitement_icons():
    for level, color in enumerate(("#66708F", CYAN, LIME, AMBER, ORANGE, RED)):
        ground = mix(color, SURFACE, 0.84)
        yield f"CheckIn/Icon_Hot_{level}", document(
            72, 72, circle(36, 36, 36, ground), emblem("Flame", 36, 35, 32 + 5 * level, color, ground)
        )


def scrapped_cards():
    for count in range(7):
        is_full = count == 6
        slots = (
            medal(x, 104, 21, AMBER) + emblem("Car", x, 104, 24, INK, AMBER)
            if n < count
            else ring(x, 104, 19, "#56618A", 2, stroke_dasharray="5 5")
            for n, x in enumerate(range(38, 280, 48))
        )
        yield f"Card/ScrappedCard_{6 if is_full else 5}-{count}_317x155", document(
            317,
            155,
            rect(1, 1, 315, 153, fade(LINE, SURFACE), 14, stroke=AMBER if is_full else "#56618A", stroke_width=2),
            emblem("Mark", 32, 40, 30, AMBER),
            text("SCRAP CARD", 54, 40, 22, WHITE, anchor="start", lean=True),
            text(f"{count}/6", 298, 40, 26, AMBER if is_full else MUTED, anchor="end"),
            *slots,
        )


def jackets():
    for number, name in table("bgm_category"):
        view = ("Lantern City", "Skybridge", "Moonlit Coast")[(int(number) - 1) % 3]
        random, color = Random(name), accent(int(number) - 1)
        heights = (random.randint(10, 64) for _ in range(18))
        bars = (rect(26 + 15 * n, 232 - height, 9, height, color, 3) for n, height in enumerate(heights))
        yield f"Jacket/Jacket_category_{number}", document(
            320,
            320,
            scenery_filling(view, 320, 320),
            rect(0, 150, 320, 170, fade((0, INK, 0), (0.5, INK, 1), (1, INK, 1))),
            *bars,
            emblem("Mark", 38, 38, 34, WHITE),
            text(name.upper(), 160, 274, 36, WHITE, fit=272, lean=True),
        )


def _prize(x, y, radius, sign, color):
    return medal(x, y, radius, color) + emblem(sign, x, y, radius * 1.1, INK, color)


def scratch_icons():
    signs = {
        "Stamp": ("Stamp", PINK),
        "NamePlate": ("Tag", CYAN),
        "LaceMeter": ("Tachometer", LIME),
        "Title": ("Crown", VIOLET),
        "Car": ("Car", RED),
    }
    signs |= {f"CarParts_{name}": ("Gear", color) for name, color in METALS.items()}
    for name, (sign, color) in signs.items():
        yield f"Scratch/Icon_{name}", document(160, 160, _prize(80, 80, 74, sign, color))


def _scratch_card(cells):
    """A card of nine cells about the origin; a cell is a prize's emblem and colour, or None while it is covered."""
    parts = [rect(-170, -170, 340, 340, RAISED, 22, stroke=AMBER, stroke_width=4)]
    for index, cell in enumerate(cells):
        x, y = (index % 3 - 1) * 106, (index // 3 - 1) * 106
        parts.append(rect(x - 48, y - 48, 96, 96, INK if cell else sheen(MUTED), 12))
        parts.append(_prize(x, y, 38, *cell) if cell else emblem("Mark", x, y, 44, "#727C99"))
    return "".join(parts)


def _sparkles(color):
    spots = ((40, 36, 20), (530, 30, 14), (576, 170, 18), (24, 230, 12))
    return glow(300, 220, 300, 220, color, 0.35) + "".join(path(burst(x, y, r, r / 3, 4), color) for x, y, r in spots)


def guide_pages():
    """Wordless, so that one picture serves both languages."""
    win, meter, tag = ("Car", RED), ("Tachometer", LIME), ("Tag", CYAN)
    rub = line("M262 236L300 190L286 250L332 200L322 250", WHITE, 14, stroke_opacity=0.8) + medal(366, 272, 44, AMBER)
    scratch = (
        at(230, 220, _scratch_card([None] * 9), scale=0.8, turn=-12)
        + at(350, 225, _scratch_card([None] * 9), scale=0.9, turn=7),
        at(300, 220, _scratch_card([win, meter, None, tag] + [None] * 5)) + rub + emblem("Mark", 366, 272, 44, INK),
        at(
            300,
            220,
            _scratch_card([meter, tag, None, win, win, win, None, meter, tag]),
            rect(-160, -54, 320, 108, "none", 18, stroke=WHITE, stroke_width=6),
        ),
        "".join(_prize(190 + 110 * n, 110, 44, "Gear", color) for n, color in enumerate(METALS.values()))
        + line("M276 184L300 204L324 184", WHITE, 9)
        + place(300, 390, 500, car("super", AMBER, 1)),
    )
    podium = (
        rect(x, top, 130, 390 - top, fade("#56618A", RAISED), 10)
        + medal(x + 65, top + 50, 30, color)
        + text(str(n), x + 65, top + 50, 32, INK)
        for n, (x, top, color) in enumerate(zip((235, 97, 373), (200, 250, 280), METALS.values()), 1)
    )
    streets = "M60 300C200 290 300 130 540 140M170 70L220 370M420 70L380 370M60 170L540 290"
    introduction = (
        place(370, 200, 340, car("hatch", CYAN, 2)) + place(290, 380, 520, car("coupe", "#E5323F", 1)),
        "".join(podium) + emblem("Trophy", 300, 120, 150, AMBER, mix(AMBER, INK, 0.5)),
        rect(50, 60, 500, 320, SURFACE, 22, stroke=LINE, stroke_width=3)
        + line(streets, LINE, 10, stroke_linecap="butt")
        + circle(290, 240, 100, CYAN, fill_opacity=0.18)
        + circle(290, 240, 14, CYAN, stroke=WHITE, stroke_width=4)
        + emblem("Pin", 370, 140, 100, AMBER)
        + emblem("Pin", 150, 240, 70, AMBER),
        _prize(130, 250, 70, "Helmet", CYAN)
        + _prize(470, 250, 70, "Cat", PINK)
        + _prize(300, 210, 100, "Chequered Flag", AMBER),
    )
    for name, pages in (("Scratch", scratch), ("Introduction", introduction)):
        for index, page in enumerate(pages):
            yield f"Tutorial/{name}_{index + 1}", document(
                600, 440, _sparkles((AMBER, VIOLET, CYAN, AMBER)[index]), page
            )


def single_pictures():
    yield "AvatarBattle/Button_128x62", document(
        128, 62, rect(1, 1, 126, 60, RAISED, 14, stroke=LINE, stroke_width=2), emblem("Check", 64, 31, 38, CYAN)
    )
    yield "Car/Placeholder", document(
        340, 192, rect(0, 0, 340, 192, RAISED), place(170, 134, 230, silhouette("coupe", "#39425F", RAISED))
    )
    yield "Car/Hero", document(
        750, 600, scenery_filling("Lantern City", 750, 600), place(375, 520, 660, car("coupe", "#E5323F", 1))
    )


if __name__ == "__main__":
    write_pictures(
        Path(sys.argv[1]),
        (
            number_plates,
            level_badges,
            story_titles,
            grades,
            aura_motifs,
            course_icons,
            user_icons,
            mile_ranks,
            places_and_counters,
            excitement_icons,
            scrapped_cards,
            jackets,
            scratch_icons,
            guide_pages,
            single_pictures,
        ),
    )
