/*
 * Reads the side tables of a zoneinfo folder and tells whether two zones are the same. table_text
 * gives a file's text, for_each_line and split cut it into views, and the two readers copy what
 * they keep into places and links. zone_with_bytes then goes through the places and compares whole
 * files, while same_rules reads no file and samples two offset functions over time.
 */
#include "timecalc/zone_tables.h"

#include <cstdlib>
#include <exception>
#include <string_view>

#include "platform/file_io.h"
#include "timecalc/tzif_file.h"

namespace horavia {

namespace {

// Enough for the tables of any real zoneinfo folder (tzdata.zi is about 110 KB).
constexpr std::size_t largest_table = 4 * 1024 * 1024;

// Both ways a read can fail, no value and an exception, come out as empty text, for which
// for_each_line makes no call.
std::string table_text(const std::string& path) {
    try {
        return read_file_at_most(path, largest_table).value_or("");
    } catch (const std::exception&) {
        return {};
    }
}

// The parts are views into the text of line and must not outlive it. Empty fields are kept so that
// positions hold: two tabs in a row give an empty part between them, and an empty line gives one
// empty part.
std::vector<std::string_view> split(std::string_view line, char sep) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = line.find(sep);
        parts.push_back(line.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        line.remove_prefix(at + 1);
    }
}

// A newline at the end starts no further line: "a\nb\n" calls f twice. An empty line in the middle
// is passed on, so f has to cope with it.
template <typename F> void for_each_line(std::string_view text, F f) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        f(text.substr(0, end));
        if (end == std::string_view::npos)
            return;
        text.remove_prefix(end + 1);
    }
}

// "+4339" or "-0740215" degrees, minutes and maybe seconds, with `degree_digits` for the degrees.
std::optional<double> angle(std::string_view text, std::size_t degree_digits) {
    // Room is needed for the sign, the degrees and two digits of minutes; shorter text is refused
    // before text[0] is read.
    if (text.size() < 1 + degree_digits + 2)
        return std::nullopt;
    const double sign = text[0] == '-' ? -1.0 : 1.0;
    double parts[3] = {0, 0, 0};
    std::size_t at = 1;
    // Seconds may be absent: the loop ends with the text and leaves parts[2] at 0. A field cut in
    // its middle gives nothing.
    for (std::size_t p = 0; p < 3 && at < text.size(); ++p) {
        const std::size_t n = p == 0 ? degree_digits : 2;
        for (std::size_t k = 0; k < n; ++k, ++at) {
            if (at >= text.size() || text[at] < '0' || text[at] > '9')
                return std::nullopt;
            parts[p] = parts[p] * 10 + (text[at] - '0');
        }
    }
    // The sign applies to the whole sum, so minutes and seconds count away from zero too:
    // "-0740215" is -(74 + 2/60 + 15/3600), or -74.0375. Held apart from the degrees, it also
    // survives where these are 0.
    return sign * (parts[0] + parts[1] / 60.0 + parts[2] / 3600.0);
}

// "+4339-07923": latitude then longitude.
bool read_coordinates(std::string_view text, zone_place& place) {
    // The search starts at 1 to pass the latitude's own sign. In "+4339-07923" it finds position
    // 5, which leaves "+4339" and "-07923".
    const std::size_t split_at = text.find_first_of("+-", 1);
    if (split_at == std::string_view::npos)
        return false;
    const std::optional<double> lat = angle(text.substr(0, split_at), 2);
    const std::optional<double> lon = angle(text.substr(split_at), 3);
    if (!lat || !lon)
        return false;
    place.lat = *lat;
    place.lon = *lon;
    return true;
}

void read_places(const std::string& path, std::vector<zone_place>& places) {
    // The string from table_text is a temporary that lives until this call ends, so the views hold
    // inside the lambda, and whatever is kept must be copied into strings.
    for_each_line(table_text(path), [&places](std::string_view line) {
        if (line.empty() || line.front() == '#')
            return;
        const std::vector<std::string_view> f = split(line, '\t');
        // The size is tested before f[2] is read. A zone already in the list is passed over, so
        // the first row that names it stays.
        if (f.size() < 3 || place_of_zone(places, std::string(f[2])))
            return;
        zone_place p;
        p.countries = std::string(f[0]);
        p.zone = std::string(f[2]);
        if (read_coordinates(f[1], p))
            places.push_back(std::move(p));
    });
}

} // namespace

std::vector<zone_place> read_zone_places(const std::string& folder) {
    std::vector<zone_place> places;
    // The order decides which row wins: a zone in both tables keeps the one from zone1970.tab,
    // whose country field may hold several codes.
    read_places(folder + "/zone1970.tab", places);
    read_places(folder + "/zone.tab", places);
    return places;
}

std::optional<zone_place> place_of_zone(const std::vector<zone_place>& places, const std::string& zone) {
    for (const zone_place& p : places) {
        if (p.zone == zone)
            return p;
    }
    return std::nullopt;
}

zone_links zone_links::read(const std::string& folder) {
    zone_links links;
    for_each_line(table_text(folder + "/tzdata.zi"), [&links](std::string_view line) {
        if (line.size() < 2 || line[0] != 'L' || line[1] != ' ')
            return;
        const std::vector<std::string_view> f = split(line, ' ');
        // A link line reads "L target name", so the map runs from the last field to the middle
        // one: "L Europe/Kyiv Europe/Kiev" is stored under Europe/Kiev. If a name comes twice,
        // emplace keeps the first.
        if (f.size() == 3)
            links.target_.emplace(std::string(f[2]), std::string(f[1]));
    });
    return links;
}

std::string zone_links::current(const std::string& name) const {
    std::string now = name;
    // A link names a zone, never another link, in tzdata.zi; a few steps guard a damaged file.
    for (int step = 0; step < 4; ++step) {
        const auto it = target_.find(now);
        if (it == target_.end())
            break;
        now = it->second;
    }
    return now;
}

std::string zone_with_bytes(const std::string& folder, const std::vector<zone_place>& places,
                            const std::string& bytes) {
    // Bytes without the mark that opens a zone file are turned away before any file is read;
    // compare copes with fewer than four bytes.
    if (bytes.compare(0, 4, "TZif") != 0)
        return {};
    for (const zone_place& p : places) {
        // The name comes from a table and becomes part of a path below, so one that fails this
        // test opens no file.
        if (!is_zone_name(p.zone))
            continue;
        try {
            const std::optional<std::string> file =
                read_file_at_most(folder + "/" + p.zone, longest_zone_file);
            // Several zones may have equal files; the first in the order of places is the answer.
            if (file && *file == bytes)
                return p.zone;
        } catch (const std::exception&) {
            continue;
        }
    }
    return {};
}

bool same_rules(const zone_offset_at& a, const zone_offset_at& b, std::int64_t from) {
    constexpr std::int64_t step = 3 * 3600;
    constexpr std::int64_t fine = 15 * 60;
    constexpr std::int64_t span = 2 * 366 * 86400;
    // Starting from a's own value means the first round sees no change, so nothing before from is
    // looked at.
    tz_offset last_a = a(from);
    for (std::int64_t t = from; t <= from + span; t += step) {
        const tz_offset now_a = a(t);
        const tz_offset now_b = b(t);
        if (now_a.utc_offset != now_b.utc_offset || now_a.dst != now_b.dst)
            return false;
        // A change of either within the last step: both changed at the same quarter hour.
        if (now_a.utc_offset != last_a.utc_offset || now_a.dst != last_a.dst) {
            // Both zones agree at t and at t - step, which leaves the 11 quarter hours between
            // them. If one changes an hour after the other, the samples in that hour differ.
            // Asking only whether a changed is enough above, because b has just been found equal
            // to it at both ends.
            for (std::int64_t u = t - step + fine; u < t; u += fine) {
                const tz_offset x = a(u);
                const tz_offset y = b(u);
                if (x.utc_offset != y.utc_offset || x.dst != y.dst)
                    return false;
            }
        }
        last_a = now_a;
    }
    return true;
}

} // namespace horavia
