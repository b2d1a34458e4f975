// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// The Records window opened and --records printed, each from the records
// file read for its ten best of each kind and the reactions of every game:
// with 100,000 games in it (at most 100 ms) and with 1,000,000 (at most 1 s;
// a file that long is read from its newest 32 MiB). Every game has its
// reactions, and one in ten a slowed arrow. The files are written first, in
// a temporary folder. The window is made on Qt's offscreen platform.
#include "platform/qt/records/reaction_chart.h"
#include "platform/qt/records/records_table.h"
#include "platform/qt/records/records_window.h"
#include "records/record_file.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path fileOf(long games)
{
    static const fs::path folder = [] {
        char name[] = "/tmp/records-bench-XXXXXX";
        const char* made = ::mkdtemp(name);
        return fs::path(made ? made : "/tmp");
    }();
    const fs::path file = folder / ("records-" + std::to_string(games) + ".txt");
    if (fs::exists(file)) return file;
    std::mt19937 random(static_cast<unsigned>(games));
    std::ofstream out(file, std::ios::binary);
    for (long n = 0; n < games; ++n) {
        const int score = static_cast<int>(random() % 11);
        const int speed = 100 - 10 * static_cast<int>(random() % 6);
        const int ticks = 1 + static_cast<int>(random() % (1000 * std::max(score, 1)));
        const int arrow = random() % 10 == 0 ? 30 : 100;
        const int right = 16 * score + static_cast<int>(random() % 16);
        const int fastest = 180 + static_cast<int>(random() % 150);
        const int median = fastest + static_cast<int>(random() % 200);
        const moko::records::Reactions reactions{right,
                                                 static_cast<int>(random() % 5),
                                                 static_cast<int>(random() % 5),
                                                 static_cast<int>(random() % 3),
                                                 right > 0 ? median : 0,
                                                 right > 0 ? fastest : 0};
        out << moko::records::line({1797199200 + n * 60, speed, score, ticks, arrow, reactions});
    }
    return file;
}

void Read(benchmark::State& state)
{
    const fs::path file = fileOf(state.range(0));
    for (auto _ : state) {
        const auto reading = moko::records::read(file);
        if ((!reading.shortened && reading.games != static_cast<std::size_t>(state.range(0))) || reading.skipped != 0)
            state.SkipWithError("the file did not read whole");
        benchmark::DoNotOptimize(reading.best.of({100, 100}).data());
        state.counters["games read"] = static_cast<double>(reading.games);
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(file)) / 1e6;
}
BENCHMARK(Read)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// From the click to the filled window painted: the window shown at once, the
// file read (on the worker in the game), the pages filled, and the reactions'
// chart painted as well as the table in front.
void OpenRecordsWindow(benchmark::State& state)
{
    const fs::path file = fileOf(state.range(0));
    for (auto _ : state) {
        moko::records::RecordsWindow shown({100, 100}, nullptr);
        shown.show();
        QApplication::processEvents();
        const auto reading = moko::records::read(file);
        shown.fill(reading, {});
        QApplication::processEvents();
        // (dynamic_cast: the chart is no Q_OBJECT, and qobject_cast would take any widget for it)
        auto* chart =
            dynamic_cast<moko::records::ReactionChart*>(shown.findChild<QWidget*>(QStringLiteral("reactionChart")));
        if (!chart || chart->best() == 0) {
            static std::string why;
            why = (chart ? "a chart without a game: " : "no chart: ") + std::to_string(reading.games) + " games, " +
                  std::to_string(reading.reactions.size()) + " timed";
            state.SkipWithError(why.c_str());
            break;
        } else
            benchmark::DoNotOptimize(chart->grab(QRect(QPoint(0, 0), chart->sizeHint())));
    }
}
BENCHMARK(OpenRecordsWindow)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void PrintRecords(benchmark::State& state)
{
    const fs::path file = fileOf(state.range(0));
    for (auto _ : state) {
        const auto reading = moko::records::read(file);
        benchmark::DoNotOptimize(moko::records::printed(reading.best).toLocal8Bit());
        benchmark::DoNotOptimize(moko::records::printedForPrograms(reading.best).toUtf8());
    }
}
BENCHMARK(PrintRecords)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The written files go with their folder.
    const fs::path any = fileOf(0).parent_path();
    if (any.string().starts_with("/tmp/records-bench-")) fs::remove_all(any);
    return 0;
}
