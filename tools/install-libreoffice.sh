#!/usr/bin/env bash
# Installs LibreOffice Calc without its window (Debian libreoffice-calc-nogui),
# which the workbook round-trip test uses to open the exported .xlsx files and
# convert them to CSV and PDF. It is large (several hundred MB), so it is kept
# out of install-deps.sh; without it that test is skipped and says why.
# Safe to run again.
set -euo pipefail

if command -v soffice >/dev/null 2>&1; then
  echo "LibreOffice is installed: $(command -v soffice)"
  exit 0
fi

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

export DEBIAN_FRONTEND=noninteractive
as_root apt-get update -q
as_root apt-get install -y -q --no-install-recommends libreoffice-calc-nogui
