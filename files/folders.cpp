// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "files/files.h"

#include <cstdlib>

namespace moko::files {

namespace {

std::optional<std::filesystem::path> absolute(const char* variable)
{
    const char* value = std::getenv(variable);
    // An empty value fails here too, since its first character is the terminating '\0'.
    if (!value || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}

// underHome must stay relative, because path's operator/ drops the left side when the right is
// absolute. With HOME=/home/a and ".config" the result is /home/a/.config/moko-peririn.
std::optional<std::filesystem::path> gameFolder(const char* variable, const char* underHome)
{
    if (auto base = absolute(variable)) return *base / "moko-peririn";
    if (auto home = absolute("HOME")) return *home / underHome / "moko-peririn";
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> configFolder() { return gameFolder("XDG_CONFIG_HOME", ".config"); }

std::optional<std::filesystem::path> dataFolder() { return gameFolder("XDG_DATA_HOME", ".local/share"); }

}  // namespace moko::files
