// What a pointer move costs in the core, and what loading the shipped data costs at start.
// The time-zone database is read once per process, so only the first run of
// exact_zones_first_start pays for it: run that one alone, in a fresh process,
// for the start-up cost (bench/core_bench --benchmark_filter=first_start).

#include <benchmark/benchmark.h>

#include "data/data_files.h"
#include "map/map_obj.h"
#include "support/fakes.h"
#include "support/recording_canvas.h"
#include "timecalc/exact_dst.h"

using namespace horavia;

namespace {

app_state loaded_state(testing::fake_world& world) {
    app_state state;
    state.app_dir = HORAVIA_SHIPPED_DIR "/";
    load_countries(state, world.messages);
    load_zones(state, world.messages);
    load_cities(state, world.messages, map_size{});
    return state;
}

void load_shipped_tables(benchmark::State& s) {
    testing::fake_world world;
    for (auto _ : s)
        benchmark::DoNotOptimize(loaded_state(world));
}
BENCHMARK(load_shipped_tables);

// One pointer move over the map: nearest city, time difference, location line.
void snap_to_city_on_pointer_move(benchmark::State& s) {
    testing::fake_world world;
    app_state state = loaded_state(world);
    state.clocks.display_date = 615;
    testing::recording_canvas surface;
    map_obj map(state, world.sv, surface, map_size{});
    int x = 0;
    for (auto _ : s) {
        state.sel.curr_pos = {x, 145};
        x = (x + 7) % 437;
        map.snap_to_city(540);
        surface.calls.clear();
    }
}
BENCHMARK(snap_to_city_on_pointer_move);

// Start-up with exact daylight saving: "zones.tz", the system's database
// (a walk of /usr/share/zoneinfo) and the 88 shipped names, each zone's file
// read at its first look-up. Once: a second run finds it all loaded.
void exact_zones_first_start(benchmark::State& s) {
    testing::fake_world world;
    app_state state = loaded_state(world);
    for (auto _ : s) {
        const exact_zone_report report = init_exact_zones(state);
        benchmark::DoNotOptimize(report);
        if (!report.empty() || !has_exact_zone(state, 0))
            s.SkipWithError("the shipped names did not resolve");
    }
}
BENCHMARK(exact_zones_first_start)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same with the database and the zones' files already read: the look-ups alone.
void exact_zones_resolve_loaded(benchmark::State& s) {
    testing::fake_world world;
    app_state state = loaded_state(world);
    const std::vector<std::string> names = load_zone_names(state.app_dir);
    for (auto _ : s)
        benchmark::DoNotOptimize(resolve_zone_names(state, system_tz_source(), names));
}
BENCHMARK(exact_zones_resolve_loaded)->Unit(benchmark::kMicrosecond);

// A pointer move with the option on: two questions to the database per pass.
void snap_to_city_exact_dst(benchmark::State& s) {
    testing::fake_world world;
    app_state state = loaded_state(world);
    init_exact_zones(state);
    state.settings.exact_dst = true;
    state.clocks.display_date = 615;
    testing::recording_canvas surface;
    map_obj map(state, world.sv, surface, map_size{});
    int x = 0;
    for (auto _ : s) {
        state.sel.curr_pos = {x, 145};
        x = (x + 7) % 437;
        map.snap_to_city(540);
        surface.calls.clear();
    }
}
BENCHMARK(snap_to_city_exact_dst);

} // namespace
