"""Writes the character sets that names are checked against."""

import sys
from pathlib import Path

ASCII = "".join(map(chr, range(0x20, 0x7F)))
HALF_WIDTH_KATAKANA = "".join(map(chr, range(0xFF61, 0xFFA0)))


def jis_rows():
    """The rows of JIS X 0208, which EUC-JP writes as two bytes from 0xA1 on."""
    cells = range(0xA1, 0xFF)
    rows = ("".join(bytes((row, cell)).decode("euc_jp", "ignore") for cell in cells) for row in cells)
    return [row for row in rows if row]


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "ascii.txt").write_text("\n".join([ASCII, HALF_WIDTH_KATAKANA]), "utf-8")
    (folder / "ascii_jis.txt").write_text("\n".join([ASCII, *jis_rows()]), "utf-8")


if __name__ == "__main__":
    main()
