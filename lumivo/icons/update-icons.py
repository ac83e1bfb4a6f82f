#!/usr/bin/env python3
"""Writes the kit's icon set into this folder from a pinned npm package.

Fetches @phosphor-icons/core 2.1.1 (MIT) with `npm pack`, checks the tarball
against the pinned integrity, and writes every name of names.txt in the five
weights as "<weight>/<name><suffix>.svg": a 256 x 256 view box and the
drawing's one path filled white, which the Icon control tints. The package's
licence is copied beside them as LICENSE-phosphor-icons.txt. The build never
runs this script; its output is committed.
"""
import base64
import hashlib
import pathlib
import re
import subprocess
import sys
import tarfile
import tempfile

PACKAGE = "@phosphor-icons/core@2.1.1"
INTEGRITY = ("sha512-v4ARvrip4qBCImOE5rmPUylOEK4iiED9ZyKjcvzuezqMaiRASCHKcRIuvvxL/"
             "twvLpkfnEODCOJp5dM4eZilxQ==")
WEIGHTS = {"regular": "", "bold": "-bold", "light": "-light", "thin": "-thin", "fill": "-fill"}
HERE = pathlib.Path(__file__).resolve().parent
PATH_PATTERN = re.compile(r'<path d="([^"]+)"/>')


def fetch(folder: pathlib.Path) -> pathlib.Path:
    result = subprocess.run(["npm", "pack", PACKAGE, "--pack-destination", str(folder), "--silent"],
                            check=True, capture_output=True, text=True)
    tarball = folder / result.stdout.strip().splitlines()[-1]
    digest = base64.b64encode(hashlib.sha512(tarball.read_bytes()).digest()).decode()
    if "sha512-" + digest != INTEGRITY:
        sys.exit(f"{tarball.name}: integrity sha512-{digest} is not the pinned {INTEGRITY}")
    return tarball


def drawing_path(svg: str, member: str) -> str:
    paths = PATH_PATTERN.findall(svg)
    if len(paths) != 1 or svg.count("<path") != 1:
        sys.exit(f"{member}: expected exactly one path")
    return paths[0]


def main() -> None:
    names = (HERE / "names.txt").read_text().split()
    with tempfile.TemporaryDirectory() as temp, tarfile.open(fetch(pathlib.Path(temp))) as archive:
        def read(member: str) -> str:
            return archive.extractfile(member).read().decode("utf-8")

        for weight, suffix in WEIGHTS.items():
            folder = HERE / weight
            folder.mkdir(exist_ok=True)
            for old in folder.glob("*.svg"):
                old.unlink()
            for name in names:
                member = f"package/assets/{weight}/{name}{suffix}.svg"
                path = drawing_path(read(member), member)
                (folder / f"{name}{suffix}.svg").write_text(
                    '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256">'
                    f'<path fill="#ffffff" d="{path}"/></svg>\n')
        (HERE / "LICENSE-phosphor-icons.txt").write_text(read("package/LICENSE"))


if __name__ == "__main__":
    main()
