"""Elements of SVG Tiny 1.2, the profile that Qt draws: there are no filters, masks or clip paths."""

import math
import re
import zlib
from xml.sax.saxutils import escape

INK, SURFACE, RAISED, LINE = "#0B0E17", "#151A28", "#1E2538", "#2C3550"
WHITE, MUTED = "#F2F4FA", "#9AA3BC"
AMBER, RED, CYAN = "#FFB511", "#FF4D5E", "#35D0E6"
LIME, GREEN, BLUE, VIOLET, PINK, ORANGE = "#8FE066", "#35C795", "#5B8CFF", "#B48CFF", "#FF8FC7", "#FF8A3D"
ACCENTS = (AMBER, CYAN, RED, LIME, VIOLET, ORANGE, BLUE, PINK)
METALS = {"Gold": "#FFC533", "Silver": "#CBD2E3", "Bronze": "#D98B4F"}

_gradients = {}


def accent(index):
    return ACCENTS[index % len(ACCENTS)]


def mix(color, other, share):
    channels = zip(bytes.fromhex(color[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def element(tag, content="", **attributes):
    def written(value):
        return f"{round(value, 3):g}" if isinstance(value, float) else value

    listed = "".join(f' {name.replace("_", "-")}="{written(value)}"' for name, value in attributes.items())
    return f"<{tag}{listed}>{content}</{tag}>" if content else f"<{tag}{listed}/>"


def _gradient(tag, stops, **attributes):
    content = ""
    for index, stop in enumerate(stops):
        offset, color, opacity = stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop, 1)
        content += element("stop", offset=offset, stop_color=color, stop_opacity=opacity)
    name = f"g{zlib.crc32(repr((tag, content, attributes)).encode()):x}"
    _gradients[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def fade(*stops, across=False):
    """A paint that runs downwards, or across. A stop is a colour, evenly spaced, or (offset, colour, opacity)."""
    return _gradient("linearGradient", stops, x1=0, y1=0, x2=int(across), y2=int(not across))


def sheen(color):
    return fade(mix(color, "#FFFFFF", 0.45), color, mix(color, INK, 0.22))


def glow(x, y, rx, ry, color, opacity=0.6):
    stops = ((0, color, opacity), (0.5, color, opacity * 0.4), (1, color, 0))
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=_gradient("radialGradient", stops, cx=0.5, cy=0.5, r=0.5))


def rect(x, y, width, height, fill, radius=0, **more):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **more)


def circle(x, y, radius, fill, **more):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def ring(x, y, radius, color, width, **more):
    return circle(x, y, radius, "none", stroke=color, stroke_width=width, **more)


def path(outline, fill, **more):
    return element("path", d=outline, fill=fill, **more)


def line(outline, color, width, **more):
    style = dict(stroke=color, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")
    return path(outline, "none", **style | more)


def polar(x, y, radius, degrees):
    """The point at an angle counted clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def through(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def arc(x, y, radius, start, end):
    end_x, end_y = polar(x, y, radius, end)
    begin = through([polar(x, y, radius, start)])
    return f"{begin}A{radius} {radius} 0 {int(end - start > 180)} 1 {end_x:.1f} {end_y:.1f}"


def burst(x, y, outer, inner, points):
    return through(polar(x, y, inner if n % 2 else outer, n * 180 / points) for n in range(2 * points)) + "Z"


def slant(x, y, width, height, fill, **more):
    """The leaning bar of the Velmor mark."""
    lean = height * 0.27
    return path(
        through([(x + lean, y), (x + width, y), (x + width - lean, y + height), (x, y + height)]) + "Z", fill, **more
    )


def group(*parts, **attributes):
    return element("g", "".join(parts), **attributes)


def at(x, y, *parts, scale=1, turn=0, **more):
    return group(*parts, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:g}) scale({scale:.4f})", **more)


def text(words, x, y, size, fill, fit=math.inf, anchor="middle", lean=False):
    """Bold words whose capitals are centred on `y`, set smaller when they would be wider than `fit`."""
    ems = sum(
        1 if c > "\u2e80" or c in "MW" else 0.36 if c in " I!il-." else 0.62 if c.islower() else 0.71 for c in words
    )
    size = min(size, fit / ems)
    # Qt rounds a font's size to whole pixels, so the words are set large and scaled.
    transform = f"translate({x:.1f} {y:.1f}) skewX({-12 if lean else 0}) scale({size / 100:.4f})"
    font = dict(font_family="M PLUS 1", font_weight="bold", font_size=100, text_anchor=anchor)
    return element("text", escape(words), y=37, fill=fill, transform=transform, **font)


def document(width, height, *parts):
    body = "".join(parts)
    paints = "".join(_gradients[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", body))))
    frame = dict(width=width, height=height, viewBox=f"0 0 {width} {height}")
    return element("svg", f"<defs>{paints}</defs>{body}", xmlns="http://www.w3.org/2000/svg", **frame)
