"""Lists everything the app ships in one resource index, and lays the layouts out as the QML module Velmor."""

import argparse
import re
import sys
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

RESOURCES = Path(__file__).resolve().parent.parent
TEXTS = RESOURCES / "Settings" / "Texts"
LANGUAGES = ("Japanese", "English")


def write_language_tables(generated):
    """Texts are kept as lines of key, Japanese and English; the app reads one table for each language."""
    tables = {language: [] for language in LANGUAGES}
    origins = {}
    for source in sorted(TEXTS.glob("*.tsv")):
        for number, line in enumerate(source.read_text("utf-8").splitlines(), 1):
            if not line or line.startswith("#"):
                continue
            place = f"{source}:{number}"
            key, *texts = line.split("\t")
            if len(texts) != len(LANGUAGES):
                sys.exit(f"{place}: expected a key and {len(LANGUAGES)} texts, separated by tabs")
            if key in origins:
                sys.exit(f"{place}: the key {key} is already defined at {origins[key]}")
            origins[key] = place
            for language, text in zip(LANGUAGES, texts):
                tables[language].append(f"{key}\t{text}\n")

    (generated / "Settings").mkdir(parents=True, exist_ok=True)
    for language, lines in tables.items():
        (generated / "Settings" / f"{language}.txt").write_text("".join(lines), "utf-8")


def named_by_others(layouts, texts):
    """The layouts that another layout names: as an object, a property's type, or before a dot."""
    named = set()
    for layout in layouts:
        stem = re.escape(layout.stem)
        pattern = re.compile(rf"(?<![\w.])(?:{stem}\s*\{{|{stem}\.|property\s+(?:list<)?{stem}\b)")
        if any(other != layout and pattern.search(text) for other, text in texts.items()):
            named.add(layout)
    return named


def link_module(module, layouts):
    """Every layout lies in one flat folder, named as its file. The app loads a layout by its address, so the module
    lists as types only the layouts that other layouts name, and the singletons: Qt compares every pair of a module's
    types each time a layout imports it."""
    module.mkdir(parents=True, exist_ok=True)
    for stale in module.glob("*.qml"):
        stale.unlink()

    texts = {layout: layout.read_text("utf-8") for layout in layouts}
    types = named_by_others(layouts, texts)
    lines = ["module Velmor", "import Velmor.Native"]
    for layout in layouts:
        link = module / layout.name
        if link.is_symlink():
            sys.exit(f"{layout} and {link.resolve()} have the same name")
        link.symlink_to(layout)
        singleton = texts[layout].startswith("pragma Singleton")
        if singleton or layout in types:
            lines.append(f"{'singleton ' if singleton else ''}{layout.stem} 1.0 {layout.name}")
    (module / "qmldir").write_text("\n".join(lines) + "\n")
    return {f"qml/Velmor/{file.name}": file for file in [module / "qmldir", *layouts]}


def files_below(folder, without=()):
    return {
        file.relative_to(folder).as_posix(): file
        for file in sorted(folder.rglob("*"))
        if file.is_file() and file.parent != folder and not any(file.is_relative_to(other) for other in without)
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--generated", type=Path, required=True)
    parser.add_argument("--module", type=Path, required=True)
    parser.add_argument("--index", type=Path, required=True)
    parser.add_argument("layouts", type=Path, nargs="*")
    arguments = parser.parse_args()

    write_language_tables(arguments.generated)
    files = files_below(RESOURCES, without=(TEXTS, RESOURCES / "generators"))
    files |= files_below(arguments.generated)
    files |= link_module(arguments.module, arguments.layouts)

    entries = "".join(f"<file alias={quoteattr(alias)}>{escape(str(file))}</file>\n" for alias, file in files.items())
    arguments.index.write_text(f"<RCC><qresource>\n{entries}</qresource></RCC>\n", "utf-8")


if __name__ == "__main__":
    main()
