// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// How long the window takes for a tick, drawing included, on Qt's offscreen
// platform. Ticks come every 50 ms; the slide's pacing is switched off here,
// so this is the work alone, its 15,000 moves included.
#include "platform/qt/game_window.h"
#include "platform/qt/text/game_fonts.h"
#include "platform/qt/text/game_texts.h"
#include "tests/support/window_insides.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void WindowTick(benchmark::State& state)
{
    moko::GameWindow window;
    inside(window).setSlidePacing(false);
    window.show();
    inside(window).form().START_Click();
    for (auto _ : state) {
        inside(window).form().remain = 51;
        inside(window).form().count = 5;
        inside(window).form().ypos = state.range(0) ? 49 : 150;
        inside(window).form().score = 0;
        window.tick();
        QCoreApplication::processEvents();  // the repaint
    }
}
BENCHMARK(WindowTick)->Arg(0)->Arg(1)->ArgName("endsClimb")->Unit(benchmark::kMicrosecond);

// What stands between start-up and the first frame: building the window, and
// the first paint of a freshly built one (the title, buttons and label
// included). Process-wide first times (the font system) fall on the first
// iteration only.
void WindowBuild(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<moko::GameWindow>();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void WindowFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            moko::GameWindow window;
            state.ResumeTiming();
            window.show();
            window.repaint();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
// Settling the fonts: the face checked for the game's glyphs and every text
// fitted at its sizes. Runs between showing the window and its first paint.
// The font system's own first look at the installed faces falls on the first
// iteration only.
void FontsSettle(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(moko::GameFonts::resolve(moko::GameFonts::listedFaces(), moko::gameTexts()));
    }
}

BENCHMARK(WindowBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(FontsSettle)->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowFirstPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
