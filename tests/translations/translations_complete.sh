#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# Every shipped translation is whole: lupdate, run over the code into a copy
# of the .ts files, finds no text that is new (unfinished) or gone (vanished,
# obsolete), and changes nothing in them.
set -u
lupdate=$1 source=$2
ts_dir=$source/platform/qt/translations/ts
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$ts_dir"/*.ts "$copy"/
"$lupdate" -silent -locations none "$source/platform/qt" -ts "$copy"/*.ts || exit 1
failed=0
for ts in "$copy"/*.ts; do
    name=$(basename "$ts")
    if grep -nE 'type="(unfinished|vanished|obsolete)"' "$ts"; then
        echo "$name: the entries above are not translated, or no longer in the code"
        failed=1
    fi
    diff -u "$ts_dir/$name" "$ts" || { echo "$name: lupdate would change it (run it, see the README)"; failed=1; }
done
[ "$(ls "$copy"/*.ts | wc -l)" -ge 2 ] || { echo "no translations found in $ts_dir"; failed=1; }
exit $failed
