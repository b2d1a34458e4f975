// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// The records file's promises: several games keeping results at once, a game
// killed while it keeps one, a damaged file, a folder the game cannot write.
#include "records/record_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace moko::records {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t someDay = 1797199200;  // 2026-12-13T22:00:00Z

class RecordFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/records-test-XXXXXX";
        ASSERT_TRUE(::mkdtemp(name));
        folder = name;
        ::setenv("XDG_DATA_HOME", name, 1);
        file = *recordsFile();
    }
    void TearDown() override
    {
        ::chmod(file.parent_path().c_str(), 0700);
        fs::remove_all(folder);
    }
    void write(const std::string& bytes)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string bytes() const
    {
        std::ostringstream all;
        all << std::ifstream(file, std::ios::binary).rdbuf();
        return all.str();
    }
    // Runs `body` in a child process and gives its exit status.
    template <typename Body>
    static int inChild(Body body)
    {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(body());
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    fs::path folder;
    fs::path file;
};

Record game(int n, int speed = 100) { return {someDay + n, speed, n % 11, 1 + n % 1000}; }

TEST_F(RecordFile, liesInTheDataFolder)
{
    EXPECT_EQ(file, folder / "moko-peririn/records.txt");
    const char* home = std::getenv("HOME");
    ::setenv("XDG_DATA_HOME", "relative/path", 1);
    ::setenv("HOME", "/home/moko", 1);
    EXPECT_EQ(recordsFile(), fs::path("/home/moko/.local/share/moko-peririn/records.txt"));
    ::unsetenv("HOME");
    EXPECT_FALSE(recordsFile());
    if (home) ::setenv("HOME", home, 1);
}

TEST_F(RecordFile, keepsEachGameAsOneLineAfterTheOthers)
{
    EXPECT_EQ(read(file).state, Reading::State::Missing);
    ASSERT_TRUE(keep(file, game(3)).ok);
    ASSERT_TRUE(keep(file, game(10, 50)).ok);
    EXPECT_EQ(bytes(), line(game(3)) + line(game(10, 50)));
    const auto reading = read(file);
    EXPECT_EQ(reading.state, Reading::State::Read);
    EXPECT_EQ(reading.games, 2u);
    EXPECT_EQ(reading.skipped, 0u);
    EXPECT_EQ(reading.best.placeOf(game(10, 50)), 1);
    struct stat info {};
    ::stat(file.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ::stat(file.parent_path().c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// Whatever is in the file, what can be read is read, the rest is counted, and
// the game's next result goes after all of it.
TEST_F(RecordFile, readsWhatItCanOfADamagedFile)
{
    std::mt19937 random(25);
    std::string noise(65536, '\0');
    for (auto& byte : noise) byte = static_cast<char>(random());
    const std::string good = line(game(5));
    const std::string other = line(game(7));
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t games;
        int skipped;  // -1: some
    };
    const std::vector<Case> cases{
        {"random bytes", noise, 0, -1},
        {"random bytes between games", good + noise + "\n" + other, 2, -1},
        {"a cut last line", good + other.substr(0, 30), 1, 1},
        {"an absurd score", good + "date=2026-12-13T22:00:45Z speed=100 score=99 time=1.00\n" + other, 2, 1},
        {"an absurd date", good + "date=2026-19-43T22:00:45Z speed=100 score=9 time=1.00\n" + other, 2, 1},
        {"a line of a megabyte", good + std::string(1 << 20, 'x') + "\n" + other, 2, 1},
        {"a megabyte with no end", good + std::string(1 << 20, 'y'), 1, 1},
        {"blank lines", "\n\n" + good + "\n", 1, 0},
    };
    for (const auto& c : cases) {
        write(c.bytes);
        const auto reading = read(file);
        EXPECT_EQ(reading.state, Reading::State::Read) << c.what;
        EXPECT_EQ(reading.games, c.games) << c.what;
        if (c.skipped < 0)
            EXPECT_GT(reading.skipped, 0u) << c.what;
        else
            EXPECT_EQ(reading.skipped, static_cast<std::size_t>(c.skipped)) << c.what;
        // Never rewritten, never shrunk: the next game comes after it all, on a line of its own.
        ASSERT_TRUE(keep(file, game(9)).ok) << c.what;
        const std::string after = bytes();
        EXPECT_EQ(after.substr(0, c.bytes.size()), c.bytes) << c.what;
        const auto again = read(file);
        EXPECT_EQ(again.games, c.games + 1) << c.what;
        EXPECT_GT(again.best.placeOf(game(9)), 0) << c.what;
    }
}

// Past the size the game reads, the newest lines are read, and the reading says so.
TEST_F(RecordFile, aFileOfAHundredMegabytesIsReadFromItsNewestLinesAndKept)
{
    write(line(game(4)));
    // Holes read as zero bytes: a hundred megabytes of one line, no disk spent.
    ASSERT_EQ(::truncate(file.c_str(), 100 << 20), 0);
    const auto reading = read(file);
    EXPECT_TRUE(reading.shortened);
    EXPECT_EQ(reading.games, 0u);
    ASSERT_TRUE(keep(file, game(6)).ok);
    const auto again = read(file);
    EXPECT_EQ(again.games, 1u);
    EXPECT_EQ(again.skipped, 0u);  // the line the newest part begins inside is not counted
    EXPECT_GT(again.best.placeOf(game(6)), 0);
    EXPECT_GT(fs::file_size(file), 100u << 20);
    EXPECT_EQ(read(file, 0).games, 2u);  // no bound: the whole of it
}

TEST_F(RecordFile, theNewestLinesAreReadWholeFromWhereTheLimitFalls)
{
    std::string all;
    for (int score = 1; score <= 9; ++score) all += line(game(score));
    write(all);
    const std::size_t each = line(game(1)).size();
    // At a line's start, inside one, and the whole file.
    struct Case {
        std::uint64_t limit;
        std::size_t games;
        bool shortened;
    };
    for (const Case c : {Case{3 * each, 3, true}, Case{3 * each + 5, 3, true}, Case{9 * each, 9, false}}) {
        const auto reading = read(file, c.limit);
        EXPECT_EQ(reading.games, c.games) << c.limit;
        EXPECT_EQ(reading.skipped, 0u) << c.limit;
        EXPECT_EQ(reading.shortened, c.shortened) << c.limit;
        EXPECT_EQ(reading.best.of({100, 100}).front().score, 9) << c.limit;
    }
}

// A file that passed through another system, or was written by an editor
// that marks its UTF-8, reads whole; the game's own lines go on as they are.
TEST_F(RecordFile, crLfLineEndsAndAByteOrderMarkRead)
{
    const auto crlf = [](std::string text) { return text.insert(text.size() - 1, "\r"); };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases{
        {"CR LF", crlf(line(game(3))) + crlf(line(game(5)))},
        {"a byte-order mark", "\xEF\xBB\xBF" + line(game(3)) + line(game(5))},
        {"both", "\xEF\xBB\xBF" + crlf(line(game(3))) + crlf(line(game(5)))},
    };
    for (const auto& c : cases) {
        write(c.bytes);
        const auto reading = read(file);
        EXPECT_EQ(reading.games, 2u) << c.what;
        EXPECT_EQ(reading.skipped, 0u) << c.what;
        ASSERT_TRUE(keep(file, game(7)).ok);
        EXPECT_EQ(bytes(), c.bytes + line(game(7))) << c.what;
        EXPECT_EQ(read(file).best.of({100, 100}).front(), game(7)) << c.what;
    }
}

// Games without a climb stay in the file and are counted, never ranked.
TEST_F(RecordFile, gamesWithoutAClimbAreReadButNotRanked)
{
    Record timed = game(2);
    timed.reactions = Reactions{32, 1, 0, 0, 380, 290};
    write(line(game(0)) + line(timed) + line(game(0)));
    const auto reading = read(file);
    EXPECT_EQ(reading.games, 3u);
    EXPECT_EQ(reading.unranked, 2u);
    EXPECT_EQ(reading.best.of({100, 100}).size(), 1u);
    ASSERT_EQ(reading.reactions.size(), 1u);
    EXPECT_EQ(reading.reactions[0].median, 380);
}

TEST_F(RecordFile, somethingElseInItsPlaceIsNeitherReadNorWritten)
{
    struct Case {
        const char* what;
        void (*make)(const fs::path&);
    };
    const std::vector<Case> cases{
        {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }},
        {"a FIFO nobody writes to", [](const fs::path& path) { ::mkfifo(path.c_str(), 0600); }},
        {"a link", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }},
    };
    for (const auto& c : cases) {
        fs::remove_all(file);
        fs::create_directories(file.parent_path());
        c.make(file);
        const auto reading = read(file);
        EXPECT_NE(reading.state, Reading::State::Read) << c.what;
        const auto kept = keep(file, game(1));
        EXPECT_FALSE(kept.ok) << c.what;
        EXPECT_FALSE(kept.message.empty()) << c.what;
    }
}

TEST_F(RecordFile, aFullDiskOrAFolderItCannotWriteKeepsNothingAndSaysWhy)
{
    ASSERT_TRUE(keep(file, game(1)).ok);
    const auto before = bytes();
    // Full: the file may grow by ten bytes only; the line is cut there.
    EXPECT_EQ(inChild([&] {
                  std::signal(SIGXFSZ, SIG_IGN);
                  const rlimit limit{before.size() + 10, before.size() + 10};
                  ::setrlimit(RLIMIT_FSIZE, &limit);
                  const auto kept = keep(file, game(2));
                  return !kept.ok && !kept.message.empty() ? 0 : 1;
              }),
              0);
    // The next game, with space on the disk again, still reads after the cut one.
    ASSERT_TRUE(keep(file, game(3)).ok);
    auto reading = read(file);
    EXPECT_EQ(reading.games, 2u);
    EXPECT_EQ(reading.skipped, 1u);
    EXPECT_EQ(bytes().substr(0, before.size()), before);

    // Read-only: the folder is the player's but not writable (root is made nobody for this).
    const auto now = bytes();
    fs::remove(file);
    ::chmod(file.parent_path().c_str(), 0555);
    EXPECT_EQ(inChild([&] {
                  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 2;
                  const auto kept = keep(file, game(4));
                  return !kept.ok && !kept.message.empty() ? 0 : 1;
              }),
              0);
    EXPECT_FALSE(fs::exists(file));
    // A data folder that cannot be made: a file stands where it should be.
    ::setenv("XDG_DATA_HOME", (folder / "plain-file").c_str(), 1);
    std::ofstream(folder / "plain-file") << "x";
    const auto kept = keep(*recordsFile(), game(5));
    EXPECT_FALSE(kept.ok);
    EXPECT_FALSE(kept.message.empty());
}

// Several games at once, each keeping many results: every one is there, whole.
TEST_F(RecordFile, gamesKeepingResultsAtOnceLoseNothing)
{
    constexpr int processes = 4;
    constexpr int each = 2000;
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int n = 0; n < each; ++n)
                if (!keep(file, game(n, 100 - 10 * p)).ok) ::_exit(1);
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::vector<int> seen(processes, 0);
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        // A game that saw another's line half-way written starts its own on a
        // new line: an empty line, which reads as nothing.
        if (text.empty()) continue;
        const auto kept = parse(text);
        ASSERT_TRUE(kept) << text;
        ++seen[(100 - kept->speed) / 10];
    }
    for (int p = 0; p < processes; ++p) EXPECT_EQ(seen[p], each) << "game " << p;
}

// A game killed with -9 at any moment while it keeps results: every result
// kept before is still there. The line being written may be cut short (the
// kernel stops a write to a file at a page's edge for a fatal signal), and a
// line cut so is all the file may fail to read.
TEST_F(RecordFile, aGameKilledWhileKeepingLosesNothingKeptBefore)
{
    std::mt19937 random(9);
    std::size_t before = 0;
    std::size_t cut = 0;
    for (int round = 0; round < 40; ++round) {
        std::error_code none;
        const auto grown = std::filesystem::file_size(file, none);
        const auto size = none ? 0 : grown;
        const pid_t child = ::fork();
        if (child == 0) {
            for (int n = 0;; ++n) keep(file, game(n));
        }
        // The kill comes while the game is keeping, whatever a slow start costs it.
        for (std::error_code error; std::filesystem::file_size(file, error) <= size || error;) ::usleep(100);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const auto reading = read(file);
        if (reading.state == Reading::State::Missing) continue;
        ASSERT_EQ(reading.state, Reading::State::Read);
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        in.seekg(-1, std::ios::end);
        if (in.get() != '\n') ++cut;
        ASSERT_LE(reading.skipped, cut) << "round " << round;
        ASSERT_GE(reading.games, before) << "round " << round;
        before = reading.games;
    }
    EXPECT_GT(before, 0u);
}

}  // namespace
}  // namespace moko::records
