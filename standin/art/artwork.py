"""Draws what the stand-in serves as SVG, and lists it in a resource index. Pixels are made only when asked for.

A folder below bundles/ is one bundle. The stand-in puts a colour for {paint} in a car, and a title on a banner.
"""

import sys
from pathlib import Path
from random import Random
from xml.sax.saxutils import escape, quoteattr

from drawing.badges import aura, medal
from drawing.cars import car, place
from drawing.emblems import emblem
from drawing.files import read_rows, table, write_pictures
from drawing.scenery import HEIGHT, PLACES, WIDTH, scenery, scenery_filling
from drawing.svg import (
    AMBER, BLUE, CYAN, INK, LIME, LINE, METALS, MUTED, ORANGE, PINK, RAISED, RED, SURFACE, VIOLET, WHITE,
    accent, arc, at, burst, circle, document, fade, glow, line, mix, path, polar, rect, ring, sheen, slant,
    text, through,
)  # fmt: skip

REWARDS = Path(__file__).resolve().parent / "reward_materials.tsv"
BUNDLES = "bundles/textures"
MODELS = table("car_models", has_header=True)
MAKER_SIGNS = ("Eclipse", "Gale", "Snowflake", "Wave", "Flame", "Gear", "Crown", "Lightning")
STAMPS = (
    "GO!",
    "NICE!",
    "WIN",
    "THANKS",
    "AGAIN?",
    "BOOST",
    "DRIFT",
    "WOW",
    "HELLO",
    "ZOOM",
    "OOPS",
    "CLOSE!",
    "ACE",
    "YES!",
    "BRAVO",
    "BYE",
)
STAMP_SIGNS = (
    "Chequered Flag",
    "Star",
    "Trophy",
    "Blossom",
    "Replay",
    "Flame",
    "Steering Wheel",
    "Lightning",
    "Cat",
    "Gale",
    "Traffic Cone",
    "Tachometer",
    "Crown",
    "Check",
    "Starfall",
    "Crescent",
)
COLOR_WORDS = {
    "Amber": AMBER,
    "Gold": METALS["Gold"],
    "Cyan": CYAN,
    "Ice": CYAN,
    "Crimson": RED,
    "Hot": RED,
    "Violet": VIOLET,
    "Lime": LIME,
    "Silver": METALS["Silver"],
    "Bronze": METALS["Bronze"],
    "Carbon": MUTED,
    "Neon": PINK,
    "Sunset": ORANGE,
    "Deep": BLUE,
}


def color_named(caption, otherwise=AMBER):
    return COLOR_WORDS.get(caption.split()[0], otherwise)


def model_logo(caption):
    maker, model = caption.split(" ", 1)
    index = next(int(row[1]) for row in MODELS if row[4] == maker) - 1
    return document(
        320,
        96,
        emblem(MAKER_SIGNS[index], 40, 48, 64, accent(index)),
        text(maker.upper(), 86, 24, 20, accent(index), anchor="start"),
        text(model, 85, 60, 44, WHITE, fit=224, anchor="start", lean=True),
    )


def maker_badge(caption, index):
    color = accent(index)
    return document(
        220,
        220,
        path("M110 6L204 34V120Q204 180 110 214Q16 180 16 120V34Z", fade(RAISED, INK), stroke=color, stroke_width=6),
        emblem(MAKER_SIGNS[index], 110, 82, 84, color),
        text(caption.upper(), 110, 150, 26, WHITE, fit=140),
    )


def stamp(caption, index):
    color = accent(index)
    return document(
        200,
        200,
        at(
            100,
            100,
            path(burst(0, 0, 96, 86, 20), color),
            ring(0, 0, 76, INK, 3),
            emblem(STAMP_SIGNS[index % len(STAMP_SIGNS)], 0, -27, 66, INK, color),
            slant(-92, 14, 184, 46, INK),
            text(caption, 0, 37, 34, WHITE, fit=150, lean=True),
            turn=-8,
        ),
    )


def background(caption, index):
    if "Stripes" not in caption:
        return document(WIDTH, HEIGHT, scenery(list(PLACES)[index % len(PLACES)]))
    color = color_named(caption)
    bars = ((-120, 300, 0.14), (560, 420, 0.14), (800, 330, 0.9), (960, 260, 0.55), (1050, 230, 0.3))
    return document(
        WIDTH,
        HEIGHT,
        rect(0, 0, WIDTH, HEIGHT, fade(mix(color, INK, 0.8), INK)),
        *(slant(x, 0, width, HEIGHT, color, fill_opacity=opacity) for x, width, opacity in bars),
    )


def star_medal(caption, _):
    color = color_named(caption)
    return document(
        160,
        200,
        path("M30 0H70L100 80H60Z", BLUE),
        path("M130 0H90L60 80H100Z", RED),
        medal(80, 128, 68, color),
        emblem("Star", 80, 126, 80, mix(color, INK, 0.5)),
    )


def stars(caption, _):
    count = int(caption)
    return document(84 * count, 84, *(emblem("Star", 42 + 84 * n, 42, 80, AMBER) for n in range(count)))


def meter(caption, _):
    color = color_named(caption)
    numbers = (text(str(n), *polar(128, 128, 78, n * 30 - 135), 20, WHITE) for n in range(10))
    ticks = "".join(through([polar(128, 128, 98, a), polar(128, 128, 106, a)]) for a in range(-135, 136, 15))
    return document(
        256,
        256,
        circle(128, 128, 124, fade(RAISED, INK), stroke=MUTED, stroke_width=5),
        line(arc(128, 128, 112, -135, 135), color, 5),
        line(ticks, color, 3),
        *numbers,
        line(through([(128, 128), polar(128, 128, 96, 60)]), color, 6),
        circle(128, 128, 14, LINE),
        text("286", 128, 208, 30, color, lean=True),
    )


def name_plate(caption, index):
    color = color_named(caption, accent(index))
    return document(
        384,
        96,
        slant(3, 4, 378, 88, fade(mix(color, INK, 0.6), INK, across=True), stroke=color, stroke_width=4),
        slant(20, 16, 30, 64, color),
        text(caption, 204, 48, 38, WHITE, fit=284, lean=True),
    )


def crown(caption, _):
    color = color_named(caption)
    return document(200, 200, glow(100, 100, 100, 100, color), emblem("Crown", 100, 96, 160, color, RED))


def prefecture(caption, index):
    color = accent(int(table("prefectures")[index][2]))
    return document(
        200,
        120,
        rect(3, 3, 194, 114, "#14508F", 16, stroke=WHITE, stroke_width=5),
        text(caption, 100, 50, 46, WHITE, fit=164),
        rect(30, 88, 140, 9, color, 4),
    )


def series_logo(caption, index):
    return document(
        420,
        100,
        emblem("Mark", 48, 50, 88, accent(index)),
        text(caption, 100, 50, 64, WHITE, fit=306, anchor="start", lean=True),
    )


def effect(caption, _):
    color, random = color_named(caption, WHITE if "Lines" in caption else AMBER), Random(caption)
    if "Halo" in caption:
        return document(
            256,
            256,
            glow(128, 128, 128, 128, color),
            ring(128, 128, 96, color, 18, stroke_opacity=0.3),
            ring(128, 128, 96, color, 5),
        )
    if "Lines" in caption:
        streak = fade((0, color, 1), (1, color, 0), across=True)
        return document(
            256,
            256,
            *(rect(random.randint(0, 90), y, random.randint(100, 166), 6, streak, 3) for y in range(24, 236, 20)),
        )
    spots = [(*polar(128, 128, 30 + 7 * n, n * 137.5), random.randint(10, 26)) for n in range(11)]
    return document(256, 256, *(glow(x, y, r, r, color) + path(burst(x, y, r, r / 4, 4), color) for x, y, r in spots))


def label(sign):
    def draw(caption, index):
        color = accent(index)
        return document(
            320,
            96,
            rect(3, 3, 314, 90, INK, 45, stroke=color, stroke_width=5),
            circle(48, 48, 36, color),
            emblem(sign, 48, 48, 46, INK, color),
            text(caption, 194, 48, 40, WHITE, fit=196, lean=True),
        )

    return draw


def rosette(caption, _):
    return document(
        256,
        256,
        path(burst(128, 128, 122, 104, 24), sheen(AMBER)),
        circle(128, 128, 92, INK),
        ring(128, 128, 84, AMBER, 3),
        emblem("Trophy", 128, 96, 76, AMBER),
        slant(2, 142, 252, 52, RED),
        text(caption, 128, 168, 32, WHITE, fit=210, lean=True),
    )


# By material type; each is given the caption and the material's place within its type.
MATERIALS = {
    1: background,
    2: lambda caption, _: model_logo(caption),
    3: maker_badge,
    4: lambda caption, _: document(256, 256, aura(caption, 256)),
    5: star_medal,
    6: stars,
    7: stamp,
    8: meter,
    9: name_plate,
    10: crown,
    11: prefecture,
    12: series_logo,
    13: effect,
    14: label("Gear"),
    15: label("Pin"),
    16: label("Chequered Flag"),
    99: rosette,
}


def licence_materials():
    for _, kind, file, *_, caption in table("license_materials", has_header=True) + read_rows(REWARDS):
        # Backgrounds are large, and a licence needs only one of them.
        bundle = f"background_{file}" if kind == "1" else f"type_{kind}"
        yield f"{BUNDLES}/license/{bundle}/{file}", MATERIALS[int(kind)](caption, int(file[-4:]) - 1)


def garage():
    for row in MODELS:
        yield f"{BUNDLES}/garage/carmodellogo/{row[6]}.png", model_logo(row[5])
    for index, caption in enumerate(STAMPS):
        yield f"{BUNDLES}/garage/stamp/07_{index + 1:04}.png", stamp(caption, index)
    yield f"{BUNDLES}/garage/stamp/Lock_130x106.png", document(130, 106, emblem("Lock", 65, 52, 72, AMBER))


def _ticket(width, height, color, stub):
    """A ticket with a notch above and below the line where its stub tears off."""
    outline = (
        f"M14 0H{stub - 12}a12 12 0 0 0 24 0H{width - 14}q14 0 14 14V{height - 14}q0 14 -14 14H{stub + 12}"
        f"a12 12 0 0 0 -24 0H14q-14 0 -14 -14V14q0 -14 14 -14Z"
    )
    return path(outline, color) + line(f"M{stub} 22V{height - 20}", INK, 3, stroke_dasharray="4 9", stroke_opacity=0.5)


def tickets():
    kinds = (
        ("FreeTicket_NameChange", "NAME CHANGE", "Tag", CYAN),
        ("FreeTicket_Continue", "CONTINUE", "Replay", LIME),
        ("FreeTicket_Fulltune", "FULL TUNE", "Gear", "#FF7583"),
        ("FreeTicket_ScrappedCard", "600 HP CAR", "Car", VIOLET),
        ("FreeTicket_Mile", "MILES", "Pin", AMBER),
        ("Ticket_Bgm", "MUSIC", "Note", PINK),
    )
    for name, caption, sign, color in kinds:
        yield f"{BUNDLES}/ticket/tickets/{name}_528x246.png", document(
            528,
            246,
            _ticket(528, 246, color, 170),
            emblem(sign, 85, 123, 112, INK, color),
            emblem("Mark", 214, 52, 30, INK),
            text("VELMOR", 236, 52, 24, INK, anchor="start"),
            text(caption, 198, 123, 56, INK, fit=304, anchor="start", lean=True),
            slant(196, 174, 150, 40, INK),
            text("TICKET", 271, 194, 24, color),
        )
        yield f"{BUNDLES}/ticket/tickets/{name}_248x164.png", document(
            248,
            164,
            _ticket(248, 164, color, 56),
            emblem("Mark", 28, 82, 32, INK),
            emblem(sign, 152, 64, 80, INK, color),
            text(caption, 152, 130, 26, INK, fit=164, lean=True),
        )


def vote_candidates():
    for number, *_, shape in table("vote"):
        n = int(number)
        yield f"{BUNDLES}/vote/candidates/{n:02}", document(
            612,
            344,
            rect(0, 0, 612, 344, fade(mix(accent(n), INK, 0.7), SURFACE)),
            slant(330, 0, 210, 250, accent(n), fill_opacity=0.2),
            rect(0, 250, 612, 94, INK),
            place(306, 286, 540, car(shape, accent(n), n)),
        )


def _prize_car(caption, index):
    shape = next(row[0] for row in MODELS if caption.startswith(row[5]))
    paint = (METALS["Gold"], "#4B4390", "#E5323F")[index % 3]
    return document(560, 240, glow(280, 120, 280, 120, AMBER, 0.4), place(280, 206, 490, car(shape, paint, 4)))


def scratch_items():
    by_category = {201: _prize_car, 17: name_plate, 400: name_plate, 15: meter, 27: stamp}
    for item, category, name in table("scratch_item"):
        file = f"{int(category):03}_{int(item):04}"
        yield f"{BUNDLES}/scratch/category_{category}/{file}", by_category[int(category)](name, int(item) - 1)


def photo_layers():
    for index, name in enumerate(PLACES):
        yield f"backdrops/{index}", document(WIDTH, HEIGHT, scenery(name))
    for shape, _, _, model, *_ in MODELS:
        yield f"cars/{model}", document(WIDTH, HEIGHT, place(WIDTH / 2, 650, 1190, car(shape, "{paint}", int(model))))


def banners():
    kinds = (
        ("NEWS", "Skybridge", CYAN, "saloon"),
        ("VOTE", "Moonlit Coast", PINK, "hatch"),
        ("SCRATCH", "Lantern City", AMBER, "super"),
        ("EVENT", "Foundry", ORANGE, "coupe"),
        ("CAMPAIGN", "Harbour", LIME, "wagon"),
    )
    for index, (caption, view, color, shape) in enumerate(kinds):
        yield f"banners/{index}", document(
            712,
            240,
            scenery_filling(view, 712, 240),
            rect(0, 0, 712, 240, fade((0, INK, 0.92), (0.5, INK, 0.7), (0.8, INK, 0), across=True)),
            place(552, 220, 300, car(shape, color, 1)),
            slant(26, 26, 170, 38, color),
            text(caption, 111, 45, 22, INK, lean=True),
        )


def main(folder, index):
    write_pictures(folder, (garage, tickets, licence_materials, vote_candidates, scratch_items, photo_layers, banners))
    files = {file.relative_to(folder).as_posix(): file for file in sorted(folder.rglob("*.svg"))} | {
        REWARDS.name: REWARDS
    }
    entries = "".join(f"<file alias={quoteattr(alias)}>{escape(str(file))}</file>\n" for alias, file in files.items())
    index.write_text(f'<RCC><qresource prefix="/artwork">\n{entries}</qresource></RCC>\n', "utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
