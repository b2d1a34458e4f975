// How long the rules take for one tick, on a surface that draws nothing. A tick
// runs 20 times a second; the tick that ends a climb moves the pig some 15,000
// times, and all of it must stay far below the 50 ms between ticks.
#include "game/form1.h"
#include "tests/support/recording_surface.h"

#include <benchmark/benchmark.h>

namespace {

void OrdinaryTick(benchmark::State& state)
{
    moko::RecordingSurface surface;
    moko::Form1 form(surface);
    form.Form_Load();
    form.START_Click();
    for (auto _ : state) {
        form.remain = 51;
        form.count = 5;
        form.Timer1_Timer();
        surface.takeLines();
    }
}
BENCHMARK(OrdinaryTick);

void TickThatEndsAClimb(benchmark::State& state)
{
    moko::RecordingSurface surface;
    moko::Form1 form(surface);
    form.Form_Load();
    form.START_Click();
    for (auto _ : state) {
        form.score = 0;
        form.count = 5;
        form.ypos = 49;
        form.Timer1_Timer();
        surface.takeLines();
    }
}
BENCHMARK(TickThatEndsAClimb)->Unit(benchmark::kMicrosecond);

}  // namespace
