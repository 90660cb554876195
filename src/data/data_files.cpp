#include "data/data_files.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "platform/file_io.h"
#include "platform/text_file.h"

namespace horavia {

namespace {

// Round to nearest, halves to even (the default rounding mode), held inside 32 bits.
std::int32_t round_to_int32(long double v) {
    const long double r = std::nearbyintl(v);
    constexpr long double lo = std::numeric_limits<std::int32_t>::min();
    constexpr long double hi = std::numeric_limits<std::int32_t>::max();
    if (r <= lo)
        return std::numeric_limits<std::int32_t>::min();
    if (r >= hi)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

// The loop all three loaders share: one entry after the other until the
// table is full or the file ends. The limit test comes first, so a file that
// fills the table exactly still shows the message. Returns the entry count;
// an io_error leaves it to the caller's count, which is still 0.
template <typename read_entry_fn>
std::int32_t read_table(const std::string& path, std::int32_t capacity, const char* limit_message,
                        message_service& messages, read_entry_fn read_entry) {
    text_reader in(read_whole_file(path));
    std::int32_t i = 0;
    for (;;) {
        read_entry(in, i);
        ++i;
        if (i == capacity) {
            messages.show_message(limit_message);
            break;
        }
        if (in.eof())
            break;
    }
    return i;
}

bool clamp_index(std::int32_t& ind, std::int32_t count) {
    if (count <= 0)
        return false;
    const std::int32_t clamped = ind < 0 ? 0 : (ind >= count ? count - 1 : ind);
    const bool changed = clamped != ind;
    ind = clamped;
    return changed;
}

// A name ending its line or the file early would cut the file short on the
// next load.
std::string writable_name(std::string name) {
    for (char& c : name) {
        if (c == '\r' || c == '\x1a')
            c = ' ';
    }
    return name;
}

// A field that its number fills would run into the field before it.
void append_field(std::string& line, std::int32_t value, int width, bool follows_another) {
    const std::string text = pad_left(value, width);
    if (follows_another && text.front() != ' ')
        line += ' ';
    line += text;
}

} // namespace

std::int32_t file_to_pixel(std::int32_t file_value, int extent) {
    return round_to_int32(static_cast<long double>(file_value) * 0.0001L * extent);
}

std::int32_t pixel_to_file(std::int32_t pixel, int extent) {
    if (extent <= 0)
        return 0;
    return round_to_int32(static_cast<long double>(pixel) / extent * 10000.0L);
}

void load_countries(app_state& state, message_service& messages) {
    tables& t = state.data;
    t.country_count = 0;
    t.country_count = read_table(state.app_dir + "country.dat", max_countries, msg_countries_limit, messages,
                                 [&t](text_reader& in, std::int32_t i) {
                                     t.country_names[static_cast<std::size_t>(i)] = in.read_line();
                                 });
}

void load_zones(app_state& state, message_service& messages) {
    tables& t = state.data;
    t.zone_count = 0;
    t.zone_count = read_table(state.app_dir + "zones.dat", max_zones, msg_zones_limit, messages,
                              [&t](text_reader& in, std::int32_t i) {
                                  zone_rec& z = t.zone_table[static_cast<std::size_t>(i)];
                                  z.name = in.read_line();
                                  z.offset = in.read_int();
                                  z.dst_rule = static_cast<std::uint8_t>(in.read_int() & 0xFF);
                                  z.extra = in.read_int();
                                  in.skip_line();
                              });
}

void load_cities(app_state& state, message_service& messages, map_size size) {
    tables& t = state.data;
    state.cities_loaded = false;
    t.city_count = 0;
    t.city_count = read_table(city_file_path(state), max_cities, msg_cities_limit, messages,
                              [&t, size](text_reader& in, std::int32_t i) {
                                  city_rec& c = t.city_table[static_cast<std::size_t>(i)];
                                  c.name = in.read_line();
                                  c.zone_ind = in.read_int();
                                  c.country_ind = in.read_int();
                                  c.x = file_to_pixel(in.read_int(), size.width);
                                  c.y = file_to_pixel(in.read_int(), size.height);
                                  in.skip_line();
                              });
    state.cities_loaded = true;
    if (clamp_city_indices(t) > 0)
        messages.show_message(msg_cities_clamped);
}

int clamp_city_indices(tables& data) {
    int changed = 0;
    for (std::int32_t i = 0; i < data.city_count; ++i) {
        city_rec& c = data.city_table[static_cast<std::size_t>(i)];
        const bool zone_changed = clamp_index(c.zone_ind, data.zone_count);
        const bool country_changed = clamp_index(c.country_ind, data.country_count);
        if (zone_changed || country_changed)
            ++changed;
    }
    return changed;
}

std::string format_cities(const tables& data, map_size size) {
    std::string out;
    for (std::int32_t i = 0; i < data.city_count; ++i) {
        const city_rec& c = data.city_table[static_cast<std::size_t>(i)];
        out += writable_name(c.name);
        out += "\r\n";
        append_field(out, c.zone_ind, 5, false);
        append_field(out, c.country_ind, 6, true);
        append_field(out, pixel_to_file(c.x, size.width), 8, true);
        append_field(out, pixel_to_file(c.y, size.height), 8, true);
        out += "\r\n";
    }
    return out;
}

void save_cities(const app_state& state, map_size size) {
    if (!state.cities_loaded)
        return;
    replace_file(city_file_path(state), format_cities(state.data, size));
}

} // namespace horavia
