// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "settings/settings_file.h"
#include "files/files.h"
#include "tests/settings/named_keys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using moko::Setting;
using moko::SettingsFile;
using moko::SettingsNotice;
using Kind = SettingsNotice::Kind;

namespace {

// A settings folder of the test's own, and what the file said.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = (fs::temp_directory_path() / "moko-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = fs::path(name) / "moko-peririn";
    }
    void TearDown() override { fs::remove_all(folder.parent_path()); }

    // A copy of the game starting now.
    SettingsFile start()
    {
        return SettingsFile(
            folder, [this](const SettingsNotice& notice) { said.push_back(notice); }, &keys);
    }
    void write(const std::string& bytes)
    {
        fs::create_directories(folder);
        std::ofstream(file(), std::ios::binary) << bytes;
    }
    std::string text() const
    {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    std::vector<Kind> kinds() const
    {
        std::vector<Kind> found;
        for (const SettingsNotice& notice : said) found.push_back(notice.kind);
        return found;
    }
    fs::path file() const { return folder / "moko-peririn.ini"; }

    fs::path folder;
    NamedKeys keys;
    std::vector<SettingsNotice> said;
};

TEST_F(SettingsFileTest, LoadsWhatItTakesAndSaysTheRestOneLineEach)
{
    write("speed=50\nvolume=30\nkey.up=W\nkey.down=Shift\nnonsense\n");
    const SettingsFile settings = start();
    EXPECT_EQ(settings.value(Setting::Speed), "50");
    EXPECT_EQ(settings.value(Setting::Volume), "75");  // the default for a value the menu does not offer
    EXPECT_EQ(settings.value(Setting::KeyUp), "W");
    EXPECT_EQ(settings.value(Setting::KeyDown), "none");
    ASSERT_EQ(kinds(), (std::vector{Kind::Problem, Kind::Problem, Kind::Problem}));
    EXPECT_EQ(said[0].problem.line, 2);
    EXPECT_EQ(said[1].problem.kind, moko::SettingsText::Problem::Kind::KeyRefused);
    EXPECT_EQ(said[1].problem.refusal, moko::KeyRefusal::Modifier);
    EXPECT_EQ(said[2].problem.line, 5);
}

TEST_F(SettingsFileTest, AFirstStartADamagedFileAndNoFolder)
{
    EXPECT_EQ(start().value(Setting::Sound), "on");
    EXPECT_TRUE(said.empty());

    write(std::string("speed=50\n\0", 10));
    EXPECT_EQ(start().value(Setting::Speed), "100");
    ASSERT_EQ(kinds(), std::vector{Kind::SetAside});
    EXPECT_EQ(said[0].aside, "moko-peririn.ini.damaged");
    EXPECT_FALSE(fs::exists(file()));

    write(std::string(SettingsFile::largest + 1, '#'));
    said.clear();
    start();
    ASSERT_EQ(kinds(), std::vector{Kind::SetAside});
    EXPECT_EQ(said[0].damage, SettingsNotice::Damage::TooLarge);

    said.clear();
    SettingsFile nowhere(std::nullopt, [this](const SettingsNotice& notice) { said.push_back(notice); });
    nowhere.save({{Setting::Speed, "60"}});
    EXPECT_EQ(nowhere.value(Setting::Speed), "60");
    EXPECT_EQ(kinds(), std::vector{Kind::NoFolder});
}

// Two copies of the game at once: each change is written over what the file
// holds then, so neither loses the other's; the player's own lines stay.
TEST_F(SettingsFileTest, AChangeIsMergedWithAnotherCopysWrite)
{
    write("# mine\nspeed=80\n");
    SettingsFile first = start();
    SettingsFile second = start();
    first.save({{Setting::Speed, "50"}});
    second.save({{Setting::Volume, "25"}, {Setting::Sound, "off"}});
    second.save({{Setting::Volume, "26"}});  // not offered: left out
    EXPECT_EQ(text(), "# mine\nspeed=50\nvolume=25\nsound=off\n");
    EXPECT_EQ(start().value(Setting::Speed), "50");
    EXPECT_TRUE(said.empty());
}

// Another copy holding the folder's lock past the wait: the change is kept
// for this run, said once, and the file is left as it was.
TEST_F(SettingsFileTest, AFolderHeldByAnotherCopyLeavesTheFileAndSaysSoOnce)
{
    write("speed=80\n");
    SettingsFile settings = start();
    const moko::files::FolderLock held(folder, std::chrono::milliseconds(0));
    ASSERT_TRUE(held.held());
    settings.save({{Setting::Speed, "50"}});
    settings.save({{Setting::Speed, "60"}});
    EXPECT_EQ(settings.value(Setting::Speed), "60");
    EXPECT_EQ(text(), "speed=80\n");
    ASSERT_EQ(kinds(), std::vector{Kind::Unsaved});
    EXPECT_TRUE(said[0].locked);
}

TEST_F(SettingsFileTest, ALinkIsReadButNeverWrittenThrough)
{
    write("speed=40\n");
    const fs::path real = folder / "real.ini";
    fs::rename(file(), real);
    fs::create_symlink(real, file());
    SettingsFile settings = start();
    EXPECT_EQ(settings.value(Setting::Speed), "40");
    settings.save({{Setting::Speed, "50"}});
    EXPECT_EQ(text(), "speed=40\n");
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(kinds(), std::vector{Kind::Link});
}

}  // namespace
