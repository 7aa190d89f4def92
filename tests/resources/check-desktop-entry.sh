#!/usr/bin/env bash
# Validates the Linux desktop entry. Exits 77 (skipped) without desktop-file-validate.
#   check-desktop-entry.sh DESKTOP_FILE
set -euo pipefail
if ! command -v desktop-file-validate >/dev/null; then
    echo "SKIP: desktop-file-validate is not installed"
    exit 77
fi
output=$(desktop-file-validate "$1" 2>&1) || { echo "FAIL: $output"; exit 1; }
# Hints and warnings are failures too: the entry should be clean.
if [ -n "$output" ]; then
    echo "FAIL: $output"
    exit 1
fi
echo "PASS: $1 is a valid desktop entry"
