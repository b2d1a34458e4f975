# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# The Debian package: `cpack -G DEB` in the build folder (or
# `cpack --preset default`) makes moko-peririn_VERSION_ARCH.deb from the
# install rules, with the game in /usr/games.
set(MOKO_MAINTAINER "The moko-peririn developers <mokoperirin@users.noreply.github.com>"
  CACHE STRING "The package's maintainer, with an e-mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The moko-peririn developers")
set(CPACK_PACKAGE_CONTACT "${MOKO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: help the pig climb the tree with the arrow keys")
set(CPACK_PACKAGE_DESCRIPTION
  "A pig clings to a tree trunk. Beside the tree a red circle pulses, then a
red arrow appears: press the matching arrow key while it is up and the pig
climbs; a wrong key, or a key pressed too early or too late, and it slides
down. Ten climbs before the time runs out win the game.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Values reach the generated CPack configuration exactly as written here.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_SOURCE_IGNORE_FILES /\\.git/ /build/ /build-)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from the binary itself; the rest is what it loads at run
# time: the Japanese face the game's text is drawn in, and Qt's platform
# plugins (X11 here, Wayland when the desktop has it).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk, qt6-qpa-plugins")
# SDL2 is loaded at run time, once a game controller is plugged in: the game
# plays without it, with the keyboard. Qt's own words (the windows' standard
# buttons, the command line's help) come translated from qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, libsdl2-2.0-0, qt6-translations-l10n")

include(CPack)
