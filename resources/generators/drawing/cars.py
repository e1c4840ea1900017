"""Cars seen from their left side, about 1000 long, standing on y = 320."""

from typing import NamedTuple

from drawing.svg import AMBER, INK, arc, at, circle, fade, glow, line, path, polar, rect, ring, through


class Body(NamedTuple):
    outline: str  # From the chin over the roof to the tail; the sill and the wheel arches are added.
    windows: str
    screens: str  # What shows of the windscreen and the rear window.
    pillars: str
    doors: str
    handles: tuple
    axles: tuple
    nose: tuple  # Where the headlamp begins.
    tail: tuple  # Where the tail lamp ends.
    mirror: tuple
    wing: tuple = None


BODIES = {
    "coupe": Body(
        "M52 280C30 278 20 264 20 242L22 210C24 190 44 177 90 167C160 152 250 142 322 138C380 96 430 62 500 56"
        "C560 51 620 54 660 64C730 84 790 114 850 126L948 130C966 132 974 142 974 160L980 226C980 254 966 270 930 278",
        "M366 142C410 106 452 77 506 72C560 68 610 71 648 80C690 92 730 112 760 132Z",
        "M322 138C372 102 418 68 472 60C430 82 385 113 348 141Z"
        "M690 74C745 93 790 114 846 126L812 129C770 112 730 90 690 74Z",
        "M618 72L634 136",
        "M342 150C330 190 332 230 340 264H596C622 230 636 190 635 140",
        ((580, 160),),
        (205, 785),
        (30, 200),
        (975, 150),
        (385, 138),
        (905, 128),
    ),
    "saloon": Body(
        "M46 280C24 278 14 264 14 242L16 196C18 176 36 165 80 158C150 146 230 138 298 134C350 90 400 48 470 42"
        "C550 36 640 38 690 48C740 62 790 102 836 120L956 124C974 126 982 136 982 154L986 226C986 256 972 272 936 278",
        "M340 138C384 98 422 63 476 58C550 53 630 54 680 63C716 76 750 104 772 128Z",
        "M298 134C346 94 390 56 442 46C400 72 360 106 323 137Z"
        "M716 58C760 80 794 103 834 120L808 123C780 104 750 78 716 58Z",
        "M552 56L548 133M690 68L700 129",
        "M316 146C304 190 306 230 314 264H672C680 210 730 160 748 136M548 138L542 264",
        ((498, 156), (680, 152)),
        (190, 790),
        (23, 188),
        (983, 144),
        (360, 134),
    ),
    "wagon": Body(
        "M46 280C24 278 14 264 14 242L16 200C18 180 36 168 80 160C150 147 230 138 296 134C348 90 398 48 468 42"
        "C600 33 780 36 906 46L904 56C930 80 956 110 972 134C980 150 984 190 984 226C984 256 972 272 936 278",
        "M338 138C382 98 420 63 474 58C600 51 750 54 852 62C872 80 888 100 898 120Z",
        "M296 134C344 94 388 56 440 46C398 72 358 106 321 137ZM888 60L906 58C930 80 950 104 964 123L934 122Z",
        "M548 56L544 131M722 57L738 125",
        "M314 146C302 190 304 230 312 264H668C676 210 724 160 740 132M544 138L538 264",
        ((494, 156), (676, 151)),
        (190, 785),
        (23, 191),
        (979, 142),
        (358, 134),
    ),
    "hatch": Body(
        "M112 280C90 278 80 264 80 242L82 202C84 180 102 166 140 156C190 143 250 134 304 130C360 82 414 38 486 30"
        "C580 22 720 26 838 40L830 54C856 80 880 108 898 134C910 152 916 190 916 228C916 258 904 274 876 279",
        "M346 134C394 90 436 53 492 47C580 40 670 43 744 52C766 70 780 92 786 114Z",
        "M304 130C356 86 402 46 458 35C412 62 368 100 329 133ZM808 56L832 56C856 80 874 102 888 120L856 118Z",
        "M620 45L628 121",
        "M342 144C336 190 340 230 346 264H600C622 226 630 180 629 128",
        ((574, 150),),
        (240, 770),
        (90, 190),
        (907, 140),
        (366, 130),
    ),
    "super": Body(
        "M30 284C14 282 8 272 10 256L14 232C30 206 90 182 160 160C200 150 244 152 282 156C350 114 410 84 490 80"
        "C560 77 610 84 670 98C740 114 800 126 880 132L980 136C990 150 988 170 982 186L984 232C980 256 962 272 924 279",
        "M336 158C388 122 432 98 494 95C550 93 596 99 636 110L672 136Z",
        "M282 156C342 118 394 91 452 83C400 104 356 132 316 159Z"
        "M600 196L700 160C690 196 676 226 652 250H610C630 232 630 210 600 196Z",
        "M596 102L606 140",
        "M326 168C314 200 318 236 328 264H548C580 230 602 190 607 146",
        ((540, 166),),
        (205, 795),
        (36, 218),
        (986, 150),
        (358, 154),
        (915, 133),
    ),
    "van": Body(
        "M84 280C62 278 52 264 52 242L54 176C56 150 76 134 116 124L196 106C240 54 286 0 340 -18C380 -28 700 -28 890 -24"
        "C922 -22 934 -8 938 20C946 90 950 160 950 230C950 260 938 276 906 279",
        "M240 112C276 66 312 18 352 2C420 -5 700 -5 872 -2C888 -2 894 6 896 20L902 100Z",
        "M196 106C234 60 274 12 318 -9C284 24 250 70 220 111Z",
        "M480 -2V107M706 -2V103",
        "M312 120C314 170 312 220 316 264H676L706 150V110M480 114V264M712 134H890",
        ((432, 134), (498, 133)),
        (205, 785),
        (61, 166),
        (947, 130),
        (262, 108),
    ),
}


def _wheel(x, spokes, rim):
    lines = "".join(through([(x, 248), polar(x, 248, 48, 12 + n * 360 / spokes)]) for n in range(spokes))
    return (
        circle(x, 248, 72, "#0A0B10")
        + ring(x, 248, 63, "#1D212D", 5)
        + circle(x, 248, 52, "#12151E")
        + circle(x, 248, 36, "#394054")
        + line(arc(x, 248, 33, 50, 115), AMBER, 11)
        + line(lines, rim, 48 / spokes)
        + ring(x, 248, 51, rim, 5)
        + circle(x, 248, 12, rim)
        + circle(x, 248, 5, INK)
    )


def _outline(body):
    front, rear = body.axles
    arches = "".join(f"L{x + 76} 280A82 82 0 1 0 {x - 76} 280" for x in (rear, front))
    return body.outline + arches + "Z"


def silhouette(shape, color, ground):
    body = BODIES[shape]
    wheels = "".join(circle(x, 248, 70, color) + circle(x, 248, 36, ground) for x in body.axles)
    return path(_outline(body), color) + path(body.windows, ground) + wheels


def car(shape, paint, trim=0):
    """`trim` picks the wheels, the wing and the stripe. Shading lies over `paint`, which may be filled in later."""
    body = BODIES[shape]
    front, rear = body.axles
    (nose_x, nose_y), (tail_x, tail_y), (mirror_x, mirror_y) = body.nose, body.tail, body.mirror
    shading = fade(
        (0, "#FFFFFF", 0.3),
        (0.44, "#FFFFFF", 0.1),
        (0.5, "#FFFFFF", 0.24),
        (0.54, INK, 0.02),
        (0.8, INK, 0.28),
        (1, INK, 0.55),
    )
    parts = [glow(500, 320, 560, 30, "#000000", 0.95), rect(front, 220, rear - front, 72, "#07080C")]
    parts += [path(f"M{x - 78} 282A84 84 0 1 1 {x + 78} 282Z", "#05060A") for x in body.axles]
    if body.wing and (shape == "super" or trim % 3 != 0):
        parts.append(
            at(
                *body.wing,
                line("M0 2L14 -28M34 4L44 -30", paint, 7),
                path("M-22 -30Q20 -42 78 -48L74 -30Q20 -22 -22 -30Z", paint),
            )
        )
    parts += [
        path(_outline(body), paint),
        path(_outline(body), shading),
        path(body.windows, fade("#41598C", "#10162A"), stroke="#0C101C", stroke_width=5, stroke_linejoin="round"),
        path(body.screens, fade("#2B3A60", "#0C101C")),
        line(body.pillars, "#0C101C", 11, stroke_linecap="butt"),
        line(body.doors, INK, 2.5, stroke_opacity=0.45),
        path(f"M{front + 80} 270H{rear - 80}L{rear - 76} 286H{front + 76}Z", "#141824"),
        at(
            nose_x,
            nose_y,
            glow(14, 4, 64, 34, "#DFF4FF", 0.45),
            path(
                "M0 2Q34 -18 88 -22Q70 6 -3 16Z", "#F4FBFF", stroke="#141824", stroke_width=3, stroke_linejoin="round"
            ),
        ),
        path(f"M{nose_x - (22 if shape == 'super' else 7)} 240h62l-12 24h-44Z", "#10131C"),
        at(
            tail_x,
            tail_y,
            glow(-12, 12, 50, 30, "#FF2740", 0.45),
            path("M-2 0H-70Q-52 22 1 26Z", "#FF3B4E", stroke="#4A0B16", stroke_width=3, stroke_linejoin="round"),
        ),
        at(
            mirror_x,
            mirror_y,
            path("M-8 8Q-10 -16 20 -16Q30 -4 22 6Z", paint, stroke=INK, stroke_opacity=0.5, stroke_width=2),
        ),
    ]
    if trim % 4 == 2:
        parts.append(
            path(
                f"M{front + 98} 238H{rear - 180 if shape == 'super' else rear - 92}l-6 12H{front + 96}Z",
                INK,
                fill_opacity=0.6,
            )
        )
    parts += [rect(x, y, 36, 8, INK, 4, fill_opacity=0.5) for x, y in body.handles]
    rim = ("#D5DBEA", "#D5DBEA", "#8B94AD", "#D5DBEA", "#D9B25F")[trim % 5]
    parts += [_wheel(x, (6, 5, 10, 7)[trim % 4], rim) for x in body.axles]
    return "".join(parts)


def place(x, ground, length, drawing):
    """A car with its middle at `x` and its wheels on `ground`."""
    scale = length / 1000
    return at(x - length / 2, ground - 320 * scale, drawing, scale=scale)
