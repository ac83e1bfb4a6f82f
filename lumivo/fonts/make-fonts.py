#!/usr/bin/python3
"""Writes the kit's two interface fonts into this folder.

"Roboto-Regular.ttf" is Roboto Regular as Debian's fonts-roboto-unhinted
ships it. "reader-regular.ttf" is the same face with its naming table
rewritten to the family "Reader", the family that the theme and the Qt Quick
Controls configuration name. Needs Debian's fonts-roboto-unhinted and
python3-fonttools; the build never runs this script, its output is committed.
"""
import pathlib
import shutil

from fontTools.ttLib import TTFont

SOURCE = pathlib.Path("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf")
LICENCE = pathlib.Path("/usr/share/common-licenses/Apache-2.0")
HERE = pathlib.Path(__file__).resolve().parent

# Naming-table entries that carry the family (family, unique id, full name,
# PostScript name, typographic family), rewritten where the source has them.
READER_NAMES = {
    1: "Reader",
    3: "Reader Regular",
    4: "Reader Regular",
    6: "Reader-Regular",
    16: "Reader",
}


def write_reader(target: pathlib.Path) -> None:
    font = TTFont(SOURCE)
    names = font["name"]
    for record in list(names.names):
        if record.nameID in READER_NAMES:
            names.setName(READER_NAMES[record.nameID], record.nameID, record.platformID,
                          record.platEncID, record.langID)
    font.save(target)


def main() -> None:
    shutil.copyfile(SOURCE, HERE / "Roboto-Regular.ttf")
    write_reader(HERE / "reader-regular.ttf")
    shutil.copyfile(LICENCE, HERE / "LICENSE-Apache-2.0.txt")


if __name__ == "__main__":
    main()
