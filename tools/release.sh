#!/usr/bin/env bash
# Builds the portable release: build/zelk-portable.zip holds the folder a Windows user
# unzips and runs (zelk.exe, the mouse hook library zelk_hook_x64.dll and a short readme).
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

zelk_install_packages || exit 1
say "building the optimised zelk.exe and zelk_hook_x64.dll"
zelk_build win-release --target zelk zelk_hook || exit 1

bin=$ZELK_BUILD/win-release/bin
stage=$ZELK_BUILD/release/Zelk
zip=$ZELK_BUILD/zelk-portable.zip
rm -rf "$ZELK_BUILD/release" "$zip"
mkdir -p "$stage"
cp "$bin/zelk.exe" "$bin/zelk_hook_x64.dll" "$stage/" || exit 1
# zelk.exe is linked statically against the C++ run-time; a MinGW DLL beside it would
# mean a dependency that Windows does not have.
if x86_64-w64-mingw32-objdump -p "$stage/zelk.exe" | grep -qiE 'DLL Name: (libstdc|libgcc|libwinpthread)'; then
  say "zelk.exe depends on a MinGW runtime DLL"
  exit 1
fi
# The hook runs inside every program that gets mouse input: system libraries only.
if x86_64-w64-mingw32-objdump -p "$stage/zelk_hook_x64.dll" | grep 'DLL Name:' | grep -viqE 'DLL Name: (kernel32|user32)\.dll$'; then
  say "zelk_hook_x64.dll imports more than kernel32 and user32"
  exit 1
fi

sed 's/$/\r/' >"$stage/readme.txt" <<'TEXT'
Zelk - a portable application launcher for 64-bit Windows

1. Put this folder wherever you like: on your disk or on a USB stick.
2. Start zelk.exe. Nothing is installed and nothing is written to the registry.
   Keep zelk_hook_x64.dll (the mouse hook for the wheel settings) beside zelk.exe.
3. Drag programs, documents or folders onto the window to add them to the current tab.
   Double-click an icon (or press Enter) to start it.

Zelk keeps everything beside zelk.exe: default.ini (your tabs and entries, with the
previous version as default.ini.bak), sys.ini (two start-up switches) and the Cache
folder (icon caches, safe to delete). To move Zelk, move the whole folder.

Start-up switches: /mobile (window positions are not remembered), /view (read-only).
TEXT

(cd "$ZELK_BUILD/release" && zip -qr "$zip" Zelk) || exit 1
say "release: $zip"
unzip -l "$zip" >&2
