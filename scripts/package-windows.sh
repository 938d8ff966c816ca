#!/usr/bin/env bash
# Builds the Windows programs and packs them for users:
# build/windows/quorvel-windows-x64.zip holds a folder quorvel-windows-x64
# with Quorvel.exe (double-click: the browser face), quorvel-cli.exe,
# files/ and 使用说明.txt (UTF-8 with a byte-order mark and CR LF, which
# every Notepad reads). File names are stored as UTF-8 and marked so.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=build/windows
bash scripts/build-windows.sh "$build_dir"
python3 - "$build_dir" <<'PY'
import os, sys, zipfile
build = sys.argv[1]
bin_dir = os.path.join(build, "bin")
top = "quorvel-windows-x64"
out = os.path.join(build, top + ".zip")
with open("packaging/windows/使用说明.txt", encoding="utf-8") as f:
    notes = "\ufeff" + f.read().replace("\r\n", "\n").replace("\n", "\r\n")
with zipfile.ZipFile(out + ".part", "w", zipfile.ZIP_DEFLATED) as z:
    for exe in ("Quorvel.exe", "quorvel-cli.exe"):
        z.write(os.path.join(bin_dir, exe), f"{top}/{exe}")
    for folder, _, files in sorted(os.walk(os.path.join(bin_dir, "files"))):
        for name in sorted(files):
            path = os.path.join(folder, name)
            z.write(path, f"{top}/" + os.path.relpath(path, bin_dir).replace(os.sep, "/"))
    z.writestr(f"{top}/使用说明.txt", notes.encode("utf-8"))
os.replace(out + ".part", out)
print(out)
PY
