// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// How long the rules take for one tick, on a surface that draws nothing. A tick
// runs 20 times a second; the tick that ends a climb moves the pig some 15,000
// times, and all of it must stay far below the 50 ms between ticks.
#include "game/form1.h"
#include "tests/support/recording_surface.h"

#include <benchmark/benchmark.h>

namespace {

struct StartedGame {
    StartedGame()
    {
        form.Form_Load();
        form.START_Click();
    }
    moko::RecordingSurface surface;
    moko::Form1 form{surface};
};

// Each round starts from the same state: the pig at `ypos`, mid-pulse.
void Tick(benchmark::State& state, double ypos)
{
    StartedGame game;
    for (auto _ : state) {
        game.form.remain = 51;
        game.form.score = 0;
        game.form.count = 5;
        game.form.ypos = ypos;
        game.form.Timer1_Timer();
        game.surface.takeLines();
    }
}
BENCHMARK_CAPTURE(Tick, ordinary, 150.0);
BENCHMARK_CAPTURE(Tick, endsAClimb, 49.0)->Unit(benchmark::kMicrosecond);

}  // namespace
