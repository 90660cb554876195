#include "data/data_files.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "data/city_local_names.h"
#include "data/city_zones.h"
#include "data/user_file.h"
#include "platform/errors.h"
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

// The loop all three parsers share: one entry after the other until the
// table is full or the text ends. The limit test comes first, so a file that
// fills the table exactly still shows the message. Returns the entry count;
// an io_error leaves it to the caller's count, which is still 0.
template <typename read_entry_fn>
std::int32_t read_table(text_reader& in, std::int32_t capacity, const char* limit_message,
                        message_service& messages, read_entry_fn read_entry) {
    std::int32_t i = 0;
    for (;;) {
        read_entry(in, i);
        ++i;
        if (i == capacity) {
            messages.show_message(tr_text(limit_message));
            break;
        }
        if (in.eof())
            break;
    }
    return i;
}

bool is_blank_text(const std::string& s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) > 0x20)
            return false;
    }
    return true;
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

// A bad number is reported with the file it stands in.
template <typename parse_fn> auto parse_naming_file(const std::string& path, parse_fn parse) {
    try {
        return parse();
    } catch (const io_error& e) {
        if (!e.file().empty())
            throw;
        throw io_error(e.kind(), path);
    }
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

void parse_countries(const std::string& bytes, tables& t, message_service& messages) {
    t.country_count = 0;
    text_reader in(bytes);
    t.country_count =
        read_table(in, max_countries, msg_countries_limit, messages, [&t](text_reader& r, std::int32_t i) {
            t.country_names[static_cast<std::size_t>(i)] = r.read_line();
        });
}

void parse_zones(const std::string& bytes, tables& t, message_service& messages) {
    t.zone_count = 0;
    text_reader in(bytes);
    t.zone_count = read_table(in, max_zones, msg_zones_limit, messages, [&t](text_reader& r, std::int32_t i) {
        zone_rec& z = t.zone_table[static_cast<std::size_t>(i)];
        z.name = r.read_line();
        z.offset = r.read_int();
        z.dst_rule = static_cast<std::uint8_t>(r.read_int() & 0xFF);
        z.extra = r.read_int();
        r.skip_line();
    });
}

city_parse parse_cities(const std::string& bytes, tables& t, message_service& messages, map_size size) {
    t.city_count = 0;
    text_reader in(bytes);
    bool numbers_missing = false;
    const std::int32_t count =
        read_table(in, max_cities, msg_cities_limit, messages, [&](text_reader& r, std::int32_t i) {
            city_rec& c = t.city_table[static_cast<std::size_t>(i)];
            const int missing_before = r.ints_at_end();
            c.name = r.read_line();
            c.zone_ind = r.read_int();
            c.country_ind = r.read_int();
            c.x = file_to_pixel(r.read_int(), size.width);
            c.y = file_to_pixel(r.read_int(), size.height);
            r.skip_line();
            // A blank last line is one more city, all zeros, by the file rules:
            // nothing is lost. Numbers missing after a name or a number are.
            const int missing = r.ints_at_end() - missing_before;
            if (missing > 0 && !(missing == 4 && is_blank_text(c.name)))
                numbers_missing = true;
        });
    t.city_count = count;
    city_parse report;
    report.limit_reached = count == max_cities;
    // A full table loses only what stands behind its last city: a list of
    // exactly 100, however it is spaced, keeps every city.
    report.lossy = in.lossy() || numbers_missing || (report.limit_reached && !in.only_blanks_left());
    return report;
}

std::string msg_data_not_beside(const std::string& dir) {
    return tr_fill("Horavia looked for its data beside the program first, in %1, and found none there.",
                   {dir});
}

namespace {

// A reference file that is missing where the program looked last: the
// report says where it looked first, so that a portable copy that lacks its
// data is not taken for an installed program.
std::string read_reference_file(const app_state& state, const std::string& path) {
    try {
        return read_whole_file(path);
    } catch (const io_error& e) {
        if (e.kind() != io_error_kind::file_not_found || state.data_not_beside.empty())
            throw;
        throw io_error(e.kind(), path, msg_data_not_beside(state.data_not_beside));
    }
}

} // namespace

void load_countries(app_state& state, message_service& messages) {
    state.data.country_count = 0;
    const std::string path = state.app_dir + "country.dat";
    const std::string bytes = read_reference_file(state, path);
    parse_naming_file(path, [&] { parse_countries(bytes, state.data, messages); });
}

void load_zones(app_state& state, message_service& messages) {
    state.data.zone_count = 0;
    const std::string path = state.app_dir + "zones.dat";
    const std::string bytes = read_reference_file(state, path);
    parse_naming_file(path, [&] { parse_zones(bytes, state.data, messages); });
}

std::string msg_damaged_city_file_kept(const std::string& copy_path) {
    return tr_fill("Some of \"city.dat\" could not be read, and Horavia will save only the cities it shows. "
                   "The file as it was is kept as %1.",
                   {copy_path});
}

void load_cities(app_state& state, message_service& messages, map_size size) {
    state.cities_loaded = false;
    state.damaged_city_file.reset();
    state.city_file_seen.reset();
    state.data.city_count = 0;
    const std::string path = city_file_path(state);
    std::string bytes = read_whole_file(path);
    const city_parse report =
        parse_naming_file(path, [&] { return parse_cities(bytes, state.data, messages, size); });
    state.city_file_seen = bytes;
    if (report.lossy && format_cities(state.data, size) != bytes)
        state.damaged_city_file = std::move(bytes);
    state.cities_loaded = true;
    load_city_zones(state);
}

namespace {

// Lines of "city.tz" that fit no city are said once, with where the file as
// it was is kept; without a copy the file is left as it is.
void keep_dropped_city_zones(app_state& state, message_service& messages) {
    city_zones_file& zones = state.city_zones;
    if (zones.dropped.empty() || !zones.damaged || zones.leave_alone)
        return;
    try {
        const kept_copy copy = keep_copy_beside(city_zones_file_path(state), *zones.damaged);
        if (copy.made_now)
            messages.show_message(msg_city_zones_dropped(zones.dropped, copy.path));
    } catch (const io_error& e) {
        zones.leave_alone = true;
        zones.unreadable = e.kind();
    }
}

} // namespace

void keep_damaged_city_file(app_state& state, message_service& messages) {
    if (!state.cities_loaded)
        return;
    keep_dropped_city_zones(state, messages);
    if (!state.damaged_city_file)
        return;
    try {
        const kept_copy copy = keep_copy_beside(city_file_path(state), *state.damaged_city_file);
        if (copy.made_now)
            messages.show_message(msg_damaged_city_file_kept(copy.path));
    } catch (const io_error&) {
        messages.show_message(tr_text(msg_damaged_city_file_left));
        state.cities_loaded = false;
    }
}

namespace {

// Limits met while reading the file again were shown at the load.
class quiet_messages final : public message_service {
public:
    void show_message(const std::string&) override {}
    void show_error(const std::string&) override {}
    dialog_answer ask(dialog_kind, const std::string&, dialog_buttons) override { return dialog_answer::no; }
};

} // namespace

std::string city_file_meaning(const file_content& bytes, map_size size) {
    if (!bytes)
        return "none";
    tables read;
    quiet_messages quiet;
    try {
        parse_cities(*bytes, read, quiet, size);
    } catch (const io_error&) {
        return "bytes:" + *bytes;
    }
    return "cities:" + format_cities(read, size);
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
    // After "city.dat": a failure here leaves the old "city.tz" in step with
    // the old city list, which is the most that two files allow.
    save_city_zones(state);
}

void save_cities_once_seen(app_state& state, message_service& messages, map_size size,
                           const save_observer& observe) {
    if (!state.cities_loaded)
        return;
    const auto at = [&observe](save_point p) {
        if (observe)
            observe(p);
    };
    user_file_save file;
    file.path = city_file_path(state);
    file.name = "city.dat";
    file.ours_called = tr_text("the cities shown here");
    file.seen = state.city_file_seen;
    const std::string ours = format_cities(state.data, size);
    file.compose = [&ours](const file_content&) { return ours; };
    file.meaning = [size](const file_content& bytes) { return city_file_meaning(bytes, size); };
    file.ours_at_start = city_file_meaning(state.city_file_seen, size);
    at(save_point::start);
    bring_city_zones_to_named_lines(state);
    at(save_point::before_city_file);
    const user_file_saved saved = save_user_file(file, messages);
    state.city_file_seen = saved.now;
    at(save_point::after_city_file);
    // "city.tz" follows "city.dat": where the other program's cities stay, so
    // do its zones; this run's zones then go beside them with its cities.
    if (saved.outcome == save_outcome::kept_theirs) {
        if (saved.asked)
            keep_city_zones_beside(state);
        return;
    }
    save_city_zones_once_seen(state, messages);
    save_city_local_names_once_seen(state, messages);
    at(save_point::after_zones_file);
}

} // namespace horavia
