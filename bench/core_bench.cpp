// What a pointer move costs in the core, and what loading the shipped data costs at start.

#include <benchmark/benchmark.h>

#include "data/data_files.h"
#include "map/map_obj.h"
#include "support/fakes.h"
#include "support/recording_canvas.h"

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

} // namespace
