#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# Every file of the project says who made it and under which licence.
set -u
root=$1
command -v reuse >/dev/null || { echo "reuse missing"; exit 77; }
reuse --root "$root" lint
