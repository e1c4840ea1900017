"""Lists everything the app ships in one resource index, and lays the layouts out as the QML module Velmor."""

import argparse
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


def link_layouts(layout_folder, module_folder, layouts):
    """Every layout lies in one flat folder of its own, named as its file, where any layout can name any other without
    a list: Qt finds the files of a layout's own folder by their names, but only in a folder without a qmldir, and it
    compares every pair of a qmldir's types each time a layout imports that module. So the module Velmor, which every
    layout imports, lies in a folder of its own and holds only the singletons, which a plain file cannot be."""
    for folder in layout_folder, module_folder:
        folder.mkdir(parents=True, exist_ok=True)
        for stale in [*folder.glob("*.qml"), folder / "qmldir"]:
            stale.unlink(missing_ok=True)

    files = {}
    lines = ["module Velmor", "import Velmor.Native"]
    for layout in layouts:
        singleton = layout.read_text("utf-8").startswith("pragma Singleton")
        link = (module_folder if singleton else layout_folder) / layout.name
        if link.is_symlink():
            sys.exit(f"{layout} and {link.resolve()} have the same name")
        link.symlink_to(layout)
        if singleton:
            lines.append(f"singleton {layout.stem} 1.0 {layout.name}")
            files[f"imports/Velmor/{layout.name}"] = layout
        else:
            files[f"qml/Velmor/{layout.name}"] = layout
    qmldir = module_folder / "qmldir"
    qmldir.write_text("\n".join(lines) + "\n")
    files["imports/Velmor/qmldir"] = qmldir
    return files


def link_lint_module(folder, layouts):
    """qmllint does not look into a layout's own folder, so it reads the layouts as one module that lists them all."""
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.glob("*.qml"):
        stale.unlink()
    lines = ["module Velmor", "import Velmor.Native"]
    for layout in layouts:
        (folder / layout.name).symlink_to(layout)
        singleton = layout.read_text("utf-8").startswith("pragma Singleton")
        lines.append(f"{'singleton ' if singleton else ''}{layout.stem} 1.0 {layout.name}")
    (folder / "qmldir").write_text("\n".join(lines) + "\n")


def files_below(folder, without=()):
    return {
        file.relative_to(folder).as_posix(): file
        for file in sorted(folder.rglob("*"))
        if file.is_file() and file.parent != folder and not any(file.is_relative_to(other) for other in without)
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--generated", type=Path, required=True)
    parser.add_argument("--layout-folder", type=Path, required=True)
    parser.add_argument("--module", type=Path, required=True)
    parser.add_argument("--lint-module", type=Path, required=True)
    parser.add_argument("--index", type=Path, required=True)
    parser.add_argument("layouts", type=Path, nargs="*")
    arguments = parser.parse_args()

    write_language_tables(arguments.generated)
    files = files_below(RESOURCES, without=(TEXTS, RESOURCES / "generators"))
    files |= files_below(arguments.generated)
    files |= link_layouts(arguments.layout_folder, arguments.module, arguments.layouts)
    link_lint_module(arguments.lint_module, arguments.layouts)

    entries = "".join(f"<file alias={quoteattr(alias)}>{escape(str(file))}</file>\n" for alias, file in files.items())
    arguments.index.write_text(f"<RCC><qresource>\n{entries}</qresource></RCC>\n", "utf-8")


if __name__ == "__main__":
    main()
