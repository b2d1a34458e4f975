// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "settings/key_rule.h"
#include "settings/setting_table.h"
#include "settings/settings_text.h"

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace moko {

// What the settings file did that the player is told: the window says it in
// the player's language.
struct SettingsNotice {
    enum class Kind {
        NoFolder,      // no folder for the file: kept for this run only
        Link,          // read, never written through
        NotRegular,    // a FIFO, a device, a folder: left alone
        SetAside,      // damaged, moved to `aside`; the defaults
        DamagedKept,   // damaged and could not be moved; the defaults, for this run only
        CannotRead,    // `why`; the defaults, for this run only
        Problem,       // a line left aside
        MoreProblems,  // `more` lines besides, not said one by one
        Unsaved,       // a change not written (`why`; `locked`: another copy held the folder)
    };
    enum class Damage { NotText, TooLarge };
    Kind kind = Kind::NoFolder;
    std::filesystem::path file{};
    Damage damage = Damage::NotText;
    std::string aside{};  // the file name it was set aside as
    std::string why{};    // the system's word
    bool locked = false;
    SettingsText::Problem problem{};
    std::size_t more = 0;
};

// The player's settings file, moko-peririn.ini in the game's settings folder:
// read whole at once, each change written at once by replacing the file,
// under the folder's lock, over what another copy of the game may have
// written meanwhile. Nothing in the file can stop the game: what it cannot
// use is said (one notice a line, five at most) and left at its default.
class SettingsFile {
public:
    using Tell = std::function<void(const SettingsNotice&)>;
    static constexpr std::size_t largest = 64 * 1024;
    static constexpr std::size_t problemsSaid = 5;

    // `folder` is none when there is no folder for the settings. `keys` is
    // kept and must outlive the file.
    SettingsFile(std::optional<std::filesystem::path> folder, Tell tell, const KeyRule* keys = nullptr);

    // The value the file gives the setting, or its default as written in the table.
    std::string value(Setting setting) const;

    struct Change {
        Setting setting;
        std::string value;
    };
    // The changes of one moment, in one write; a value the setting does not
    // take is left out.
    void save(std::initializer_list<Change> changes);

    // The file's path; none when there is no folder for it.
    const std::optional<std::filesystem::path>& path() const { return file_; }

private:
    void load();
    void setAside(SettingsNotice::Damage damage, bool link);
    void unsaved(std::string why, bool locked);

    Tell tell_;
    const KeyRule* keys_;
    std::optional<std::filesystem::path> file_;
    bool writable_ = false;
    bool saidUnsaved_ = false;
    std::array<std::optional<std::string>, settingCount> values_;
};

}  // namespace moko
