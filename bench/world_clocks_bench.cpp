// The World Clocks on the offscreen platform: with nothing pinned, what a
// start pays (looking for "clocks.tsv" that is not there) and what a pass
// pays (nothing computed while the window is closed); with 20 pinned clocks,
// the rows for one moment and the window's update at a new minute, with the
// cells it writes counted (only the times, and a day or a band where one
// changes).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/pinned_clocks_file.h"
#include "gui/world_clocks/world_clocks_form.h"
#include "support/fakes.h"
#include "timecalc/calendar.h"

namespace horavia {
namespace {

const char* const zones[] = {
    "Europe/Berlin",    "America/New_York",    "Asia/Tokyo",        "Asia/Kolkata",     "Asia/Kathmandu",
    "Australia/Sydney", "Pacific/Auckland",    "America/Sao_Paulo", "Africa/Nairobi",   "Europe/Moscow",
    "Asia/Shanghai",    "America/Los_Angeles", "Pacific/Honolulu",  "Asia/Dubai",       "Europe/Lisbon",
    "America/Chicago",  "Asia/Singapore",      "Pacific/Chatham",   "America/St_Johns", "Europe/Berlin"};

std::vector<pinned_clock> twenty() {
    std::vector<pinned_clock> v;
    for (int i = 0; i < 20; ++i)
        v.push_back(
            {"Clock " + std::to_string(i), "City " + std::to_string(i), "", zones[i], 10 * i, 10 * i});
    return v;
}

const home_clock home{"London", "United Kingdom", 0, false, "Europe/London"};

std::int64_t utc(int minute) {
    return (days_from_civil(2027, 1, 4) * 1440 + 9 * 60 + minute) * 60;
}

void start_with_nothing_pinned(benchmark::State& s) {
    const std::string path = "/nonexistent-horavia-folder/clocks.tsv";
    for (auto _ : s)
        benchmark::DoNotOptimize(load_pinned_clocks(path));
}
BENCHMARK(start_with_nothing_pinned);

void rows_of_20_clocks(benchmark::State& s) {
    const std::shared_ptr<const tz_source> source = system_tz_source();
    const std::vector<pinned_clock> clocks = twenty();
    int minute = 0;
    for (auto _ : s)
        benchmark::DoNotOptimize(world_clock_rows(utc(++minute % 60), home, clocks, source.get()));
}
BENCHMARK(rows_of_20_clocks)->Unit(benchmark::kMicrosecond);

// One minute later: rows computed and shown.
void minute_update_of_20_clocks(benchmark::State& s) {
    app_state state;
    testing::fake_world world;
    state.pinned.clocks = twenty();
    world_clocks_form form(state, world.sv, nullptr);
    form.show();
    const std::shared_ptr<const tz_source> source = system_tz_source();
    int minute = 0;
    form.show_rows(world_clock_rows(utc(minute), home, state.pinned.clocks, source.get()));
    double cells = 0;
    for (auto _ : s) {
        ++minute;
        cells += form.show_rows(world_clock_rows(utc(minute % 600), home, state.pinned.clocks, source.get()));
    }
    s.counters["cells_written"] = benchmark::Counter(cells, benchmark::Counter::kAvgIterations);
}
BENCHMARK(minute_update_of_20_clocks)->Unit(benchmark::kMicrosecond);

// The same rows again (a pass in the same minute): nothing is written.
void same_minute_of_20_clocks(benchmark::State& s) {
    app_state state;
    testing::fake_world world;
    state.pinned.clocks = twenty();
    world_clocks_form form(state, world.sv, nullptr);
    form.show();
    const std::shared_ptr<const tz_source> source = system_tz_source();
    const std::vector<clock_row> rows = world_clock_rows(utc(0), home, state.pinned.clocks, source.get());
    form.show_rows(rows);
    double cells = 0;
    for (auto _ : s)
        cells += form.show_rows(rows);
    s.counters["cells_written"] = benchmark::Counter(cells, benchmark::Counter::kAvgIterations);
}
BENCHMARK(same_minute_of_20_clocks)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace horavia
