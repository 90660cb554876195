// The core's hot paths: what a pointer move, an arrow key and a typed search
// cost in the core, and what loading the shipped data at start and writing
// the city file at exit cost. Every case works on the shipped data.
//
// The time-zone database is read once per process, so only the first run of
// exact_zones_first_start pays for it: run that one alone, in a fresh process,
// for the start-up cost (bench/core_bench --benchmark_filter=first_start).

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/city_catalogue.h"
#include "data/data_files.h"
#include "map/day_night.h"
#include "map/first_start_city.h"
#include "map/map_obj.h"
#include "platform/file_io.h"
#include "support/fakes.h"
#include "support/recording_canvas.h"
#include "timecalc/exact_dst.h"
#include "timecalc/planner.h"
#include "timecalc/shown_moment.h"
#include "timecalc/time_diff.h"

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

// The shipped data with the program's state as start-up leaves it: the Here
// clock active on 15 June, when daylight saving splits the zones.
struct shipped_world {
    testing::fake_world world;
    app_state state = loaded_state(world);
    testing::recording_canvas surface;
    map_obj map{state, world.sv, surface, map_size{}};

    shipped_world() {
        state.clocks.display_date = 615;
        state.clocks.here_active = true;
    }
};

// The pointer's walk over the map: rows across it, seven pixels a move.
map_point walk(int& step) {
    step = (step + 1) % 1000;
    return {(step * 7) % 437, 20 + (step / 62) * 16};
}

// A folder of its own under the system's temporary folder, removed at the end.
class scratch_dir {
public:
    scratch_dir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "horavia_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    scratch_dir(const scratch_dir&) = delete;
    scratch_dir& operator=(const scratch_dir&) = delete;
    ~scratch_dir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string dir() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

// Start-up: the three data files.
void load_shipped_tables(benchmark::State& s) {
    testing::fake_world world;
    for (auto _ : s)
        benchmark::DoNotOptimize(loaded_state(world));
}
BENCHMARK(load_shipped_tables);

// Exit: "city.dat" rewritten through its temporary file.
void save_shipped_cities(benchmark::State& s) {
    shipped_world w;
    const scratch_dir scratch;
    w.state.app_dir = scratch.dir();
    for (auto _ : s)
        save_cities(w.state, w.map.size());
}
BENCHMARK(save_shipped_cities);

void nearest_city(benchmark::State& s) {
    shipped_world w;
    int step = 0;
    for (auto _ : s) {
        w.state.sel.curr_pos = walk(step);
        benchmark::DoNotOptimize(w.map.get_nearest_city_ind());
    }
}
BENCHMARK(nearest_city);

// The core's share of one update_time pass for a pointer move: the nearest
// city made current with its time difference, weekday labels, location line
// and markers, then the other clock's value.
void update_time_pass(benchmark::State& s) {
    shipped_world w;
    const std::int32_t t = 9 * 60;
    int step = 0;
    for (auto _ : s) {
        w.state.sel.curr_pos = walk(step);
        w.map.snap_to_city();
        const shown_moment m = calc_time_diff(w.state, w.world.sv, t);
        benchmark::DoNotOptimize(shift_time(other_clock_minutes(m, w.state.clocks.here_active), 0, true,
                                            w.state.clocks.hrs24_mode));
        w.surface.calls.clear();
    }
}
BENCHMARK(update_time_pass);

// An arrow key: the step to the nearest city in one direction, made current.
void arrow_step(benchmark::State& s) {
    shipped_world w;
    std::uint8_t direction = 0;
    for (auto _ : s) {
        w.map.set_curr_pos_via_arrow(direction);
        w.state.sel.curr_city_ind = w.map.get_nearest_city_ind();
        direction = static_cast<std::uint8_t>((direction + 1) % 4);
        benchmark::DoNotOptimize(w.state.sel.curr_pos);
    }
}
BENCHMARK(arrow_step);

// The city search as the search edit runs it: each city's name, zone and
// country joined and upper-cased in ASCII, the upper-cased text looked for in
// it. The core has no search routine of its own yet; this is the same loop.
std::int32_t search_cities(const tables& t, const std::string& text, std::int32_t start) {
    const auto upper = [](std::string v) {
        std::transform(v.begin(), v.end(), v.begin(),
                       [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
        return v;
    };
    for (std::int32_t i = start; i < t.city_count; ++i) {
        const city_rec& c = t.city_table[i];
        const std::string joined = upper(c.name + zone_at(t, c.zone_ind).name + country_at(t, c.country_ind));
        const std::string wanted = upper(text);
        if (!wanted.empty() && joined.find(wanted) != std::string::npos)
            return i;
    }
    return -1;
}

// A typed text that no city holds: every one of a full table of 100 cities is examined.
void search_100_cities(benchmark::State& s) {
    shipped_world w;
    tables& t = w.state.data;
    for (std::int32_t i = t.city_count; i < max_cities; ++i) {
        t.city_table[i] = t.city_table[i % t.city_count];
        t.city_table[i].name += " II";
    }
    t.city_count = max_cities;
    const std::string text = "qzx";
    for (auto _ : s)
        benchmark::DoNotOptimize(search_cities(t, text, 0));
}
BENCHMARK(search_100_cities);

// Pointer moves across the map on 15 June, each one pass: nearest city, time
// difference, location line.
void pointer_moves(benchmark::State& s, app_state& state, const services& sv) {
    state.clocks.display_date = 615;
    testing::recording_canvas surface;
    map_obj map(state, sv, surface, map_size{});
    int x = 0;
    for (auto _ : s) {
        state.sel.curr_pos = {x, 145};
        x = (x + 7) % 437;
        map.snap_to_city();
        calc_time_diff(state, sv, 540);
        surface.calls.clear();
    }
}

void snap_to_city_on_pointer_move(benchmark::State& s) {
    testing::fake_world world;
    app_state state = loaded_state(world);
    pointer_moves(s, state, world.sv);
}
BENCHMARK(snap_to_city_on_pointer_move);

// Start-up with exact daylight saving: "zones.tz" and the 88 shipped names,
// each zone's file read and checked at its first look-up. Once: a second run
// finds it all loaded.
void exact_zones_first_start(benchmark::State& s) {
    testing::fake_world world;
    app_state state = loaded_state(world);
    for (auto _ : s) {
        const exact_zone_report report = init_exact_zones(state);
        benchmark::DoNotOptimize(report);
        if (!report.empty() || zone_tz_id(&state.exact_zones, state.data, 0) == no_tz_zone)
            s.SkipWithError("the shipped names did not resolve");
    }
}
BENCHMARK(exact_zones_first_start)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same with the database and the zones' files already read: the look-ups alone.
void exact_zones_resolve_loaded(benchmark::State& s) {
    testing::fake_world world;
    app_state state = loaded_state(world);
    const std::vector<std::string> names = load_zone_names(state.app_dir);
    const std::shared_ptr<const tz_source> source = system_tz_source();
    resolve_zone_names(state, source, names); // every file read once
    for (auto _ : s)
        benchmark::DoNotOptimize(resolve_zone_names(state, source, names));
}
BENCHMARK(exact_zones_resolve_loaded)->Unit(benchmark::kMicrosecond);

// A pointer move with the option on: two questions to the database per pass.
void snap_to_city_exact_dst(benchmark::State& s) {
    testing::fake_world world;
    app_state state = loaded_state(world);
    init_exact_zones(state);
    state.settings.exact_dst = true;
    pointer_moves(s, state, world.sv);
}
BENCHMARK(snap_to_city_exact_dst);

// A repaint of the shading with the option on, once a minute: the sun for the
// minute, the row and column tables, and every pixel of the map darkened by
// its level, at the map's own size (argument 1) and on a screen scaled by 2.
void day_night_repaint(benchmark::State& s) {
    const int scale = static_cast<int>(s.range(0));
    const map_size map;
    const int cols = map.width * scale;
    const int rows = map.height * scale;
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(cols) * rows, 0xff808040u);
    std::vector<std::uint32_t> shaded(picture.size());
    day_night_shading shading(map, cols, rows);
    std::int64_t minute = 29'000'000; // in 2025
    for (auto _ : s) {
        shading.set_sun(subsolar_point(minute));
        shading.shade(picture.data(), cols, shaded.data(), cols);
        benchmark::DoNotOptimize(shaded.data());
        minute += 97; // the terminator over other pixels each time
    }
}
BENCHMARK(day_night_repaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The city catalogue's first use: mapping "cities.cat" and checking it
// whole (about 23,500 cities). Its size on disk is reported as a counter.
void catalogue_first_use(benchmark::State& s) {
    const std::string path = HORAVIA_SHIPPED_DIR "/" + std::string(catalogue_file_name);
    for (auto _ : s)
        benchmark::DoNotOptimize(city_catalogue::load(path).size());
    s.counters["bytes_on_disk"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(catalogue_first_use)->Unit(benchmark::kMillisecond);

// The same file read whole into memory instead of mapped: the alternative to
// mapping, which copies every byte and leaves them on the heap.
void catalogue_first_use_read(benchmark::State& s) {
    const std::string path = HORAVIA_SHIPPED_DIR "/" + std::string(catalogue_file_name);
    for (auto _ : s)
        benchmark::DoNotOptimize(city_catalogue::parse(read_whole_file(path)).size());
}
BENCHMARK(catalogue_first_use_read)->Unit(benchmark::kMillisecond);

// A first start's home city, once per new user: the zone tables, the links,
// the catalogue (read whole, as at a first search) and the rule checks that
// find Berlin for Europe/Berlin and add it, or a listed city of the same rules
// for a rule string.
void first_start_city(benchmark::State& s, const char* zone) {
    testing::fake_world world;
    world.clock.zone = zone;
    world.clock.time = {2027, 7, 15, 12, 0, 0};
    world.clock.time.utc_offset = 7200;
    for (auto _ : s) {
        app_state state = loaded_state(world);
        benchmark::DoNotOptimize(first_start_home_city(state, world.clock, system_tz_source));
    }
}
BENCHMARK_CAPTURE(first_start_city, catalogue_city, "Europe/Berlin")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(first_start_city, same_rules, "CET-1CEST,M3.5.0,M10.5.0/3")->Unit(benchmark::kMillisecond);

// One keystroke in the find field: every city of the catalogue is examined.
// "sa" matches thousands (the results fill at once), "porto" a few, "qzx" none;
// "москва" only other names.
void catalogue_keystroke(benchmark::State& s, const char* typed) {
    const city_catalogue cat =
        city_catalogue::load(HORAVIA_SHIPPED_DIR "/" + std::string(catalogue_file_name));
    for (auto _ : s)
        benchmark::DoNotOptimize(cat.find(typed));
}
BENCHMARK_CAPTURE(catalogue_keystroke, many, "sa")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(catalogue_keystroke, few, "porto")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(catalogue_keystroke, none, "qzx")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(catalogue_keystroke, other_name, "\u043c\u043e\u0441\u043a\u0432\u0430")
    ->Unit(benchmark::kMicrosecond);

// What opening the Plan dialog computes: one day of the home city beside
// Arg(0) other cities of the shipped list, on the European change day (25
// hours) under the exact rule, and under the fixed rule.
void plan_a_day(benchmark::State& s, bool exact) {
    shipped_world w;
    w.state.settings.exact_dst = exact;
    if (exact)
        init_exact_zones(w.state);
    std::vector<std::int32_t> cities;
    for (std::int32_t i = 0; i <= s.range(0) && i < w.state.data.city_count; ++i)
        cities.push_back(i * 7 % w.state.data.city_count);
    const plan_request r = city_plan_request(w.state, cities, {2026, 10, 25});
    for (auto _ : s)
        benchmark::DoNotOptimize(plan_day(r).rows.size());
}
BENCHMARK_CAPTURE(plan_a_day, exact, true)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(plan_a_day, fixed, false)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

} // namespace
