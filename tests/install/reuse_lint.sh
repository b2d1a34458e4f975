#!/usr/bin/env bash
# Every file of the project says who made it and under which licence.
set -u
root=$1
command -v reuse >/dev/null || { echo "reuse missing"; exit 77; }
reuse --root "$root" lint
