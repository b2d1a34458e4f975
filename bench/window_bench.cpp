// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// How long the window takes for a tick, drawing included, on Qt's offscreen
// platform. Ticks come every 50 ms; the slide's pacing is switched off here,
// so this is the work alone, its 15,000 moves included.
#include "platform/qt/game_window.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void WindowTick(benchmark::State& state)
{
    moko::GameWindow window;
    window.setSlidePacing(false);
    window.show();
    window.form().START_Click();
    for (auto _ : state) {
        window.form().remain = 51;
        window.form().count = 5;
        window.form().ypos = state.range(0) ? 49 : 150;
        window.form().score = 0;
        window.tick();
        QCoreApplication::processEvents();  // the repaint
    }
}
BENCHMARK(WindowTick)->Arg(0)->Arg(1)->ArgName("endsClimb")->Unit(benchmark::kMicrosecond);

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
