// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "files/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace moko::files;

namespace {

// Checks reading, writing, locking and setting aside of files against real ones, in a temporary
// folder that the fixture makes anew for each test and removes after it. The tests lay files out
// with plain streams and system calls, run the functions under test on them, then look at the
// outcome with the fixture's own readers, so a fault in those functions cannot hide itself. The
// test of the standard folders works on environment variables instead and puts them back. Two
// tests need more than one thread of control: many threads append to one file, and a forked child
// holds a lock until it is killed.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's real name over the six X's, so it needs a string of its own
        // that it may change.
        std::string name = (fs::temp_directory_path() / "moko-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        // Set only once the folder exists. If mkdtemp fails, the test's body is skipped but
        // TearDown still runs, with an empty path.
        folder = name;
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path put(const std::string& name, const std::string& bytes)
    {
        const fs::path path = folder / name;
        // The unnamed stream is closed at the end of this statement, so the bytes are in the file
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // A file that cannot be opened gives an empty string, just as an empty file does, so this
    // cannot tell the two apart.
    static std::string contents(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        // Entries come in no set order, hence the sort below. Links are listed by their own names,
        // so a dangling one counts too.
        for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename());
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path folder;
};

// Restores the variables a test changes.
class Environment {
public:
    // Keeps the pointers to the names, not copies, so the names must outlive this object, as
    // string literals do.
    explicit Environment(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv may overwrite what getenv points to.
            // nullopt stands for a variable that was not set, which differs from one set to
            // nothing.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~Environment()
    {
        for (const auto& [name, value] : saved_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    static void set(const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(Folders, FollowXdgOnlyWhenAbsoluteAndNeverMakeARootFolder)
{
    struct Case {
        const char* xdgConfig;
        const char* xdgData;
        const char* home;
        std::optional<fs::path> config;
        std::optional<fs::path> data;
    };
    // A null pointer means the variable is unset. With "config" and "./data" both paths are
    // relative, so both folders fall back to HOME. With only XDG_CONFIG_HOME set there is a config
    // folder but no data folder, and a relative HOME such as "home/p" gives neither.
    const Case cases[] = {
        {"/x/config", "/x/data", "/home/p", "/x/config/moko-peririn", "/x/data/moko-peririn"},
        {nullptr, nullptr, "/home/p", "/home/p/.config/moko-peririn", "/home/p/.local/share/moko-peririn"},
        {"", "", "/home/p", "/home/p/.config/moko-peririn", "/home/p/.local/share/moko-peririn"},
        {"config", "./data", "/home/p", "/home/p/.config/moko-peririn", "/home/p/.local/share/moko-peririn"},
        {"/x/config", nullptr, nullptr, "/x/config/moko-peririn", std::nullopt},
        {nullptr, nullptr, nullptr, std::nullopt, std::nullopt},
        {nullptr, nullptr, "", std::nullopt, std::nullopt},
        {"rel", "rel", "home/p", std::nullopt, std::nullopt},
    };
    const Environment keep{"XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"};
    for (const Case& c : cases) {
        Environment::set("XDG_CONFIG_HOME", c.xdgConfig);
        Environment::set("XDG_DATA_HOME", c.xdgData);
        Environment::set("HOME", c.home);
        // Adding a null pointer to a std::string is undefined, so unset variables are spelled out.
        SCOPED_TRACE(std::string("HOME=") + (c.home ? c.home : "(unset)") +
                     " XDG_CONFIG_HOME=" + (c.xdgConfig ? c.xdgConfig : "(unset)"));
        EXPECT_EQ(configFolder(), c.config);
        EXPECT_EQ(dataFolder(), c.data);
    }
}

TEST_F(FilesTest, ReadsOnlyRegularFilesWithinTheLimitAndNeverBlocks)
{
    put("small", "width=522\n");
    // One byte more than the limit of 100 that the loop below reads with.
    put("large", std::string(101, 'x'));
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test
    // here.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    fs::create_symlink(folder / "small", folder / "link");
    // Reading follows links, so a link to a device reaches one without the root rights that making
    // a device node needs.
    fs::create_symlink("/dev/null", folder / "device");
    fs::create_symlink(folder / "fifo", folder / "fifo-link");
    struct Case {
        const char* name;
        Status status;
        std::string bytes;
    };
    const Case cases[] = {
        {"small", Status::Ok, "width=522\n"}, {"link", Status::Ok, "width=522\n"},
        {"missing", Status::Missing, ""},     {"large", Status::TooLarge, ""},
        {"fifo", Status::NotRegular, ""},     {"fifo-link", Status::NotRegular, ""},
        {"device", Status::NotRegular, ""},   {"folder", Status::NotRegular, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read read = readWhole(folder / c.name, 100);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.bytes, c.bytes);
    }
    EXPECT_EQ(readWhole(folder / "large", 101).status, Status::Ok);  // the limit itself is allowed
}

TEST_F(FilesTest, StreamsLinesSkippingLongOnesAndTellsACutLastLine)
{
    // Lines across the reader's chunks, one too long, and a last line without its end.
    std::string text;
    std::vector<std::string> expected;
    for (int i = 0; i < 20000; ++i) {
        std::string line = "game " + std::to_string(i);
        if (i == 7000) line = std::string(300, 'y');
        text += line + '\n';
        if (i != 7000) expected.push_back(line);
    }
    text += "cut short";
    const fs::path path = put("records", text);

    std::vector<std::string> seen;
    std::vector<bool> cuts;
    const Lines lines = forEachLine(path, 100, [&](std::string_view line, bool cut) {
        // Copies the text, so the comparison below does not depend on how long the view's bytes
        // last.
        seen.emplace_back(line);
        cuts.push_back(cut);
    });
    EXPECT_EQ(lines.status, Status::Ok);
    EXPECT_EQ(lines.skipped, 1u);
    // Must stop the test on failure, as the end() - 1 and back() below need at least one line.
    // Here 19,999 whole lines and the cut one make 20,000.
    ASSERT_EQ(seen.size(), expected.size() + 1);
    EXPECT_EQ(std::vector(seen.begin(), seen.end() - 1), expected);
    EXPECT_EQ(seen.back(), "cut short");
    EXPECT_TRUE(cuts.back());
    // Together with the check above, this shows that no line but the last was told as cut.
    EXPECT_EQ(std::count(cuts.begin(), cuts.end(), true), 1);

    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(forEachLine(folder / "fifo", 100, [](std::string_view, bool) {}).status, Status::NotRegular);
    EXPECT_EQ(forEachLine(folder / "none", 100, [](std::string_view, bool) {}).status, Status::Missing);
}

TEST_F(FilesTest, ReplacesWholeInANewFolderAndKeepsThePlayersPermissions)
{
    // Neither "deep" nor "er" exists yet, so replace has to make both on the way.
    const fs::path path = folder / "deep" / "er" / "settings";
    ASSERT_TRUE(replace(path, "speed=80\n").ok);
    EXPECT_EQ(contents(path), "speed=80\n");
    struct stat seen {};
    ASSERT_EQ(stat((folder / "deep").c_str(), &seen), 0);
    EXPECT_EQ(seen.st_mode & 0777, 0700u);
    ASSERT_EQ(stat(path.c_str(), &seen), 0);
    EXPECT_EQ(seen.st_mode & 0777, 0600u);

    // A mode other than the 0600 of a new file, so the check below can tell a kept mode from a
    // fresh one.
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(replace(path, "speed=70\n").ok);
    EXPECT_EQ(contents(path), "speed=70\n");
    ASSERT_EQ(stat(path.c_str(), &seen), 0);
    EXPECT_EQ(seen.st_mode & 0777, 0640u);
    EXPECT_EQ(fs::directory_iterator(folder / "deep" / "er")->path(), path);  // no temporary file left
}

// Root with a player's HOME (sudo -E): the player's files stay the player's.
TEST_F(FilesTest, RootKeepsTheOwnerAndGivesNewFilesToTheFoldersOwner)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to own files as another user";
    // Plain numbers do, as chown asks for no account behind them.
    const uid_t player = 12345;
    const gid_t group = 12346;
    ASSERT_EQ(chown(folder.c_str(), player, group), 0);
    const auto owner = [](const fs::path& path) {
        struct stat seen {};
        // EXPECT rather than ASSERT, because ASSERT returns nothing and this lambda returns a
        // value. lstat looks at the entry itself, not at what a link leads to.
        EXPECT_EQ(lstat(path.c_str(), &seen), 0) << path;
        return std::pair(seen.st_uid, seen.st_gid);
    };

    // Created: the folders on the way, a replaced file and an appended one.
    ASSERT_TRUE(replace(folder / "config" / "moko-peririn" / "settings", "speed=80\n").ok);
    ASSERT_TRUE(appendLine(folder / "data" / "records", "line\n").ok);
    for (const char* made : {"config", "config/moko-peririn", "config/moko-peririn/settings", "data", "data/records"})
        EXPECT_EQ(owner(folder / made), std::pair(player, group)) << made;

    // Replaced: the file keeps whoever owned it, even beside a folder of another.
    const fs::path kept = put("kept", "old\n");
    // The folder still belongs to 12345, so a file given to the folder's owner would show up as a
    // wrong owner here.
    ASSERT_EQ(chown(kept.c_str(), 23456, 23457), 0);
    ASSERT_TRUE(replace(kept, "new\n").ok);
    EXPECT_EQ(contents(kept), "new\n");
    EXPECT_EQ(owner(kept), std::pair(uid_t{23456}, gid_t{23457}));

    // Root's own folder: nothing is given away.
    ASSERT_EQ(chown(folder.c_str(), 0, 0), 0);
    ASSERT_TRUE(replace(folder / "own", "x\n").ok);
    EXPECT_EQ(owner(folder / "own"), std::pair(uid_t{0}, gid_t{0}));
}

TEST_F(FilesTest, NeverWritesThroughALinkOrIntoAnythingButARegularFile)
{
    const fs::path precious = put("precious.txt", "the player's own\n");
    fs::create_symlink(precious, folder / "to-precious");
    fs::create_symlink("/dev/null", folder / "to-device");
    fs::create_symlink(folder / "nowhere", folder / "dangling");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    // Taken after everything is laid out, so a leftover temporary file or a "nowhere" made through
    // the dangling link would change the list.
    const auto before = names();
    for (const char* name : {"to-precious", "to-device", "dangling", "fifo", "folder"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(replace(folder / name, "speed=80\n").ok);
        EXPECT_FALSE(appendLine(folder / name, "a line\n").ok);
    }
    EXPECT_EQ(contents(precious), "the player's own\n");
    EXPECT_EQ(names(), before);  // nothing made, nothing left behind
    // Putting a new file in place of the link would leave the list of names as it was, so the kind
    // of entry is checked as well.
    EXPECT_TRUE(fs::is_symlink(folder / "to-device"));
}

TEST_F(FilesTest, AppendedLinesOfManyWritersStayWhole)
{
    // The "data" folder does not exist yet, so the writers also compete to make it and the file.
    const fs::path path = folder / "data" / "records.txt";
    constexpr int writers = 8;
    constexpr int each = 200;
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        // w is copied because the loop changes it while the threads run. The rest is shared by
        // reference, which holds because all threads are joined before it goes.
        threads.emplace_back([&, w] {
            // Length and letter belong together: writer 0 writes 100 times 'a', writer 7 writes
            // 107 times 'h'. A torn or mixed line breaks one of the two checks below.
            const std::string line = std::string(100 + w, static_cast<char>('a' + w)) + '\n';
            for (int i = 0; i < each; ++i) EXPECT_TRUE(appendLine(path, line).ok);
        });
    }
    for (auto& thread : threads) thread.join();
    int count = 0;
    forEachLine(path, 1000, [&](std::string_view line, bool cut) {
        ++count;
        EXPECT_FALSE(cut);
        // Guards front() below. It leaves only this call of the callback, not the test.
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line, std::string(line.size(), line.front()));
        EXPECT_EQ(line.size(), 100u + static_cast<std::size_t>(line.front() - 'a'));
    });
    EXPECT_EQ(count, writers * each);
    struct stat seen {};
    ASSERT_EQ(stat(path.c_str(), &seen), 0);
    EXPECT_EQ(seen.st_mode & 0777, 0600u);
}

TEST_F(FilesTest, SetsADamagedFileAsideWholeWithoutReplacingAnother)
{
    const std::string damage = "\x01\x02 damaged \xff";
    // With this name and the next one taken, the first free one is "settings.damaged.2".
    put("settings.damaged", "an older one");
    put("settings.damaged.1", "an older one still");
    const fs::path path = put("settings", damage);
    const auto aside = setAside(path);
    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, folder / "settings.damaged.2");
    EXPECT_EQ(contents(*aside), damage);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(contents(folder / "settings.damaged"), "an older one");
    EXPECT_EQ(setAside(folder / "missing"), std::nullopt);
}

TEST_F(FilesTest, FolderLockWaitsOnlyAsLongAsAsked)
{
    using namespace std::chrono;
    const FolderLock first(folder, milliseconds(0));
    ASSERT_TRUE(first.held());
    const auto start = steady_clock::now();
    {
        // Both locks are in one process, so this passes only if they conflict there too. POSIX
        // record locks, which belong to the process, would not.
        const FolderLock second(folder, milliseconds(100));
        EXPECT_FALSE(second.held());
    }
    const auto waited = steady_clock::now() - start;
    EXPECT_GE(waited, milliseconds(100));
    // A wide bound, to leave room for a slow machine.
    EXPECT_LT(waited, seconds(2));
}

// A game killed while it holds the lock leaves none behind.
TEST_F(FilesTest, FolderLockIsFreeOnceItsHolderIsKilled)
{
    // Through this pipe the child says that it has tried for the lock. Without it the parent could
    // ask first and find the folder free.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        const FolderLock held(folder, std::chrono::milliseconds(0));
        const char word = held.held() ? 'y' : 'n';
        (void)!write(ready[1], &word, 1);
        // Keeps the child, and so its lock, alive until the signal. Should pause return, _exit
        // ends the child without running the fixture's TearDown on the folder both share.
        pause();
        _exit(0);
    }
    char word = 0;
    ASSERT_EQ(read(ready[0], &word, 1), 1);
    EXPECT_EQ(word, 'y');
    EXPECT_FALSE(FolderLock(folder, std::chrono::milliseconds(20)).held());
    // SIGKILL cannot be caught, so the child's destructor never runs and the lock has to go with
    // the process.
    kill(child, SIGKILL);
    // Once this returns the child is gone and its files are closed, so the next lock need not wait
    // at all.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(FolderLock(folder, std::chrono::milliseconds(0)).held());
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
