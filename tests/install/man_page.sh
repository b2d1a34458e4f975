#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# The manual page renders without a single warning from groff.
set -u
prefix=$1
command -v groff >/dev/null || { echo "groff missing (groff-base)"; exit 77; }
page=$prefix/share/man/man6/moko-peririn.6.gz
warnings=$(zcat "$page" | groff -man -ww -Tutf8 -z 2>&1)
status=$?
[ $status -eq 0 ] && [ -z "$warnings" ] && { echo "renders cleanly"; exit 0; }
echo "groff (status $status): $warnings"
exit 1
