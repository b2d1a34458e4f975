// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "settings/settings_file.h"

#include "files/files.h"

#include <chrono>

#include <sys/stat.h>

namespace moko {

namespace {

namespace fs = std::filesystem;

// Loads the settings into a table in memory at construction, then writes changes by merging them
// into a fresh read of the file. Lookups use that table and the fallbacks, so a change that cannot
// be written still holds for the run. Loading decides writable_, and save() stops at the table
// while it is false. Trouble is reported through tell_, not returned.
constexpr auto lockWait = std::chrono::milliseconds(500);

}  // namespace

// load() runs in here, so `tell` may be called before the constructor returns: what it uses must
// already be set up.
SettingsFile::SettingsFile(std::optional<fs::path> folder, Tell tell, const KeyRule* keys)
    : tell_(std::move(tell)), keys_(keys), file_(std::move(folder))
{
    if (file_) *file_ /= "moko-peririn.ini";
    load();
}

void SettingsFile::load()
{
    using Kind = SettingsNotice::Kind;
    if (!file_) {
        tell_({.kind = Kind::NoFolder});
        return;
    }
    struct stat seen {};
    // lstat sees a link as a link, where stat would report on the file behind it.
    if (lstat(file_->c_str(), &seen) != 0) {
        writable_ = true;  // the first start, or a folder still to be made
        return;
    }
    const bool link = S_ISLNK(seen.st_mode);
    if (link) {
        tell_({.kind = Kind::Link, .file = *file_});
    } else if (!S_ISREG(seen.st_mode)) {
        tell_({.kind = Kind::NotRegular, .file = *file_});
        return;
    }
    // Set before the read, so that a plain file gone since the lstat can still be created by
    // save().
    writable_ = !link;
    const files::Read read = files::readWhole(*file_, largest);
    switch (read.status) {
    case files::Status::Ok: break;
    case files::Status::Missing:
    case files::Status::NotRegular: return;  // a link to nothing, or to a device: said above
    case files::Status::TooLarge: setAside(SettingsNotice::Damage::TooLarge, link); return;
    case files::Status::Failed:
        writable_ = false;
        tell_({.kind = Kind::CannotRead, .file = *file_, .why = read.message});
        return;
    }
    const auto text = SettingsText::parse(read.bytes, keys_);
    if (!text) {
        setAside(SettingsNotice::Damage::NotText, link);
        return;
    }
    for (const SettingRule& each : settingRules)
        values_[static_cast<std::size_t>(each.setting)] = text->value(each.setting);
    const auto& problems = text->problems();
    for (std::size_t i = 0; i < problems.size() && i < problemsSaid; ++i) {
        tell_({.kind = Kind::Problem, .file = *file_, .problem = problems[i]});
    }
    if (problems.size() > problemsSaid) {
        tell_({.kind = Kind::MoreProblems, .file = *file_, .more = problems.size() - problemsSaid});
    }
}

// A successful move leaves writable_ as it was, so the next write starts a new file. A link is not
// moved.
void SettingsFile::setAside(SettingsNotice::Damage damage, bool link)
{
    const auto aside = link ? std::nullopt : files::setAside(*file_);
    if (aside) {
        tell_({.kind = SettingsNotice::Kind::SetAside,
               .file = *file_,
               .damage = damage,
               .aside = aside->filename().string()});
    } else {
        writable_ = false;
        tell_({.kind = SettingsNotice::Kind::DamagedKept, .file = *file_, .damage = damage});
    }
}

void SettingsFile::unsaved(std::string why, bool locked)
{
    // Later failures stay silent, though save() still tries each time.
    if (saidUnsaved_) return;
    saidUnsaved_ = true;
    tell_({.kind = SettingsNotice::Kind::Unsaved, .file = *file_, .why = std::move(why), .locked = locked});
}

std::string SettingsFile::value(Setting setting) const
{
    const auto& held = values_[static_cast<std::size_t>(setting)];
    return held ? *held : std::string(rule(setting).fallback);
}

// Written over what the file holds now, so that a change another copy of the
// game made meanwhile is kept too.
void SettingsFile::save(std::initializer_list<Change> changes)
{
    bool changed = false;
    for (const Change& change : changes) {
        auto& held = values_[static_cast<std::size_t>(change.setting)];
        // A default is a change too while no value is held: volume "75" is then stored. "80" is
        // refused, as 80 - 25 is no multiple of 25.
        if (!accepts(rule(change.setting), change.value) || held == change.value) continue;
        held = change.value;
        changed = true;
    }
    if (!changed || !writable_) return;
    // Lives to the end of save(), spanning read, merge and replace; otherwise another copy's write
    // in between would be lost.
    const files::FolderLock lock(file_->parent_path(), lockWait);
    if (!lock.held()) {
        unsaved({}, true);
        return;
    }
    std::optional<SettingsText> text;
    const files::Read read = files::readWhole(*file_, largest);
    // No key rule here: this text only carries lines to merge, and its problems are not told
    // again.
    if (read.status == files::Status::Ok) text = SettingsText::parse(read.bytes);
    if (read.status == files::Status::TooLarge || (read.status == files::Status::Ok && !text)) {
        setAside(
            read.status == files::Status::TooLarge ? SettingsNotice::Damage::TooLarge : SettingsNotice::Damage::NotText,
            false);
        if (!writable_) return;
    }
    if (read.status == files::Status::Failed || read.status == files::Status::NotRegular) {
        unsaved(read.message, false);
        return;
    }
    // The file is missing or was just set aside. Empty text always parses.
    if (!text) text = SettingsText::parse("");
    for (const Change& change : changes) {
        const auto& held = values_[static_cast<std::size_t>(change.setting)];
        // Writes what the table holds, not change.value, which may have been refused.
        if (held) text->set(change.setting, *held);
    }
    const files::Written written = files::replace(*file_, text->text());
    if (!written.ok) unsaved(written.message, false);
}

}  // namespace moko
