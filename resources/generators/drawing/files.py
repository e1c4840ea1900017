"""The tables that pictures are drawn for, and the folder that they go to."""

import shutil
from pathlib import Path

TABLES = Path(__file__).resolve().parents[2] / "Tsv"


def read_rows(file):
    return [line.split("\t") for line in file.read_text("utf-8").splitlines() if line]


def table(name, has_header=False):
    return read_rows(TABLES / f"{name}.tsv")[has_header:]


def write_pictures(folder, families):
    """Replaces `folder` with what the families yield: pairs of a path without extension and a document."""
    shutil.rmtree(folder, ignore_errors=True)
    for family in families:
        for name, picture in family():
            file = folder / f"{name}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(picture, "utf-8")
