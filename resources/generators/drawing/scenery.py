"""The places of the game by night, each 1360 by 768 with a road in front."""

from random import Random

from drawing.svg import INK, at, circle, fade, glow, line, mix, path, rect, through

WIDTH, HEIGHT, HORIZON = 1360, 768, 540


def _skyline(random, color, tallest, lights=None):
    parts, x = [], -20
    while x < WIDTH:
        width, height = random.randint(60, 130), random.randint(tallest // 4, tallest)
        parts.append(rect(x, HORIZON - height, width, height, color))
        if lights:
            panes = "".join(
                f"M{left} {top}h8v11h-8Z"
                for left in range(x + 12, x + width - 16, 20)
                for top in range(HORIZON - height + 16, HORIZON - 20, 28)
                if random.random() < 0.22
            )
            parts.append(path(panes, lights, fill_opacity=0.6) if panes else "")
        x += width + random.randint(-6, 30)
    return "".join(parts)


def _ridge(random, color, tallest):
    peaks = [
        (x, HORIZON - tallest * (random.uniform(0.7, 1) if n % 2 else random.uniform(0.35, 0.6)))
        for n, x in enumerate(range(-random.randint(0, 160), WIDTH + 200, 170))
    ]
    return path(through([(-200, HORIZON), *peaks, (WIDTH + 200, HORIZON)]) + "Z", color)


def _city(random, far, near):
    return _skyline(random, far, 430) + _skyline(random, near, 330, "#FFD98A")


def _bridge(random, far, near):
    parts = [
        _skyline(random, far, 190),
        line("M-300 440Q40 440 300 130Q680 620 1060 130Q1320 440 1660 440", "#8FDCFF", 4),
    ]
    for x in range(338, 1060, 38):
        t = (x - 300) / 760
        parts.append(line(f"M{x} {130 + 980 * t * (1 - t):.0f}V450", "#8FDCFF", 2, stroke_opacity=0.4))
    for x in (300, 1060):
        parts += [rect(x - 15, 115, 30, HORIZON - 115, near), glow(x, 110, 24, 24, "#FF4D5E", 1)]
    return "".join(parts) + rect(0, 446, WIDTH, 24, near)


def _harbour(random, far, near):
    crane = line(
        "M0 0V-270M90 0V-270M-130 -250H190M45 -350L-120 -250M45 -350L180 -250M45 -350V-250M0 -120L90 -240"
        "M0 -120H90M-90 -250V-170",
        near,
        11,
    ) + glow(45, -356, 20, 20, "#FFB511", 1)
    boxes = [
        rect(x, HORIZON - 44 * level, 104, 41, mix(near, random.choice(("#FF8A3D", "#35D0E6", "#FF4D5E")), 0.2))
        for x in range(-20, WIDTH, 108)
        for level in range(1, random.randint(2, 4))
    ]
    return _skyline(random, far, 220) + at(190, HORIZON, crane, scale=1.15) + at(1080, HORIZON, crane) + "".join(boxes)


def _foundry(random, far, near):
    parts = [_skyline(random, far, 250)]
    for x, top in ((130, 170), (230, 230), (700, 200), (1090, 140), (1200, 220)):
        parts += [
            glow(x + 60, top - 50, 130, 55, "#FFB58A", 0.25),
            path(f"M{x} {top}h36l12 {HORIZON - top}h-60Z", near),
            rect(x - 1, top + 22, 38, 9, "#FF6A4D"),
        ]
    return "".join(parts) + path(f"M0 {HORIZON}V420" + "l136 -56v56" * 10 + f"V{HORIZON}Z", near)


def _pass(random, far, near):
    cedar = path("M0 -150L26 -90H14L40 -42H24L52 0H-52L-24 -42H-40L-14 -90H-26Z", near)
    trees = (
        at(x + random.randint(-20, 20), HORIZON, cedar, scale=random.uniform(0.7, 1.5)) for x in range(0, WIDTH + 1, 62)
    )
    return _ridge(random, far, 400) + _ridge(random, mix(far, near, 0.5), 260) + "".join(trees)


def _coast(random, far, near):
    glints = "".join(
        f"M{random.randint(0, WIDTH)} {random.randint(410, 500)}h{random.randint(20, 90)}" for _ in range(50)
    )
    return (
        path("M-20 400Q120 250 260 340T520 400Z", far)
        + rect(0, 398, WIDTH, HORIZON - 398, fade(far, near))
        + line(glints, "#FFE9C4", 3, stroke_opacity=0.3)
        + path("M118 320L126 210H146L154 320Z", near)
        + glow(136, 204, 70, 40, "#FFF3C4", 1)
    )


# The sky from its top to the horizon, and what stands before it.
PLACES = {
    "Lantern City": (("#191C4A", "#3D2A6E", "#A2487F"), _city),
    "Skybridge": (("#081536", "#17408A", "#4C9AD6"), _bridge),
    "Harbour": (("#0A1A30", "#14495C", "#3FA39B"), _harbour),
    "Foundry": (("#22102C", "#7A2638", "#F0803C"), _foundry),
    "Cedar Pass": (("#0B1830", "#1F4456", "#79A78F"), _pass),
    "Moonlit Coast": (("#1C2358", "#7059A0", "#FFB48A"), _coast),
}


def scenery(place):
    sky, landmarks = PLACES[place]
    random = Random(place)
    stars = (
        circle(
            random.randint(0, WIDTH),
            random.randint(0, 300),
            random.choice((1.2, 1.6, 2.2)),
            "#FFFFFF",
            fill_opacity=0.55,
        )
        for _ in range(60)
    )
    moon_x = random.randint(780, 960)
    posts = "".join(f"M{x} 520v34" for x in range(40, WIDTH, 128))
    return "".join(
        [
            rect(0, 0, WIDTH, HORIZON, fade(*sky)),
            *stars,
            glow(moon_x, 110, 130, 130, "#FFF3D6", 0.3),
            circle(moon_x, 110, 36, "#FFF3D6"),
            landmarks(random, mix(sky[1], INK, 0.3), mix(sky[0], INK, 0.5)),
            rect(0, HORIZON - 1, WIDTH, HEIGHT - HORIZON + 1, fade(mix(sky[2], "#141824", 0.8), "#141824", INK)),
            line(posts, "#2C3550", 7),
            rect(0, 512, WIDTH, 13, "#39425F"),
            path("".join(f"M{x} 716h170l-12 9h-170Z" for x in range(-40, WIDTH, 310)), "#FFFFFF", fill_opacity=0.2),
        ]
    )


def scenery_filling(place, width, height):
    """The middle of a place, scaled to cover a picture of another shape."""
    scale = max(width / WIDTH, height / HEIGHT)
    return at((width - WIDTH * scale) / 2, (height - HEIGHT * scale) * 0.6, scenery(place), scale=scale)
