# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# Installs the Debian packages given to `need` that are not installed yet.
# Sourced by the run and test commands, so a fresh machine sets itself up.
need() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "moko-peririn: please install as root: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  echo "moko-peririn: installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What building the game needs; the font stands in for the game's Japanese face;
# the translation tools build the translations, and Qt's own come translated.
# SDL2's headers give the game-controller calls' types (the game loads the
# library at run time), and its library is the controller tests' pad.
# pkg-config and XCB give the window manager the scene's aspect.
build_packages=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libxcb1-dev fonts-ipafont-gothic
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n libsdl2-dev)
# What checking the installed files and the Debian package needs: the
# validators of desktop entries, software centre entries, manual pages and
# licences, the tools that make and check the package, and an X desktop to
# look at the window's class and icon.
install_check_packages=(desktop-file-utils appstream groff-base reuse dpkg-dev file lintian xvfb openbox x11-utils)
