/*
 * Writes the compact binary city catalogue and reads it in place. write_compact_catalogue lays out
 * a header, fixed-size tables and two text pools; catalogue_view::check tests sizes, offsets and
 * indexes against each other and returns a view pointing into the caller's bytes. The accessors do
 * no range tests of their own: they rely on check having passed, on indexes within the counts, and
 * on the bytes outliving the view. The layout is spelled out in the writer, in check and in the
 * accessors, so a change to it must be made in all of them.
 */
#include "data/catalogue_format.h"

#include <algorithm>
#include <limits>

#include "data/data_files.h"
#include "data/tables.h"
#include "platform/text_codec.h"
#include "platform/text_fold.h"
#include "platform/translation.h"

namespace horavia {

namespace {

// The magic takes the first 16 bytes and eight 4-byte fields follow: 16 + 8 * 4 = 48.
constexpr std::size_t header_size = 48;
// A name offset of 4 bytes, six 2-byte values and a 4-byte population: 4 + 12 + 4 = 20.
constexpr std::size_t city_size = 20;
constexpr std::size_t u32_size = 4;
constexpr char text_end = '\n';

using catalogue_bytes::u16_at;
using catalogue_bytes::u32_at;

// Names the damage by the byte where it was found.
class damage {
public:
    explicit damage(const std::string& file_name) : file_name_(file_name) {}
    [[noreturn]] void at(std::size_t byte) const {
        throw catalogue_error(
            tr_fill("The city catalogue \"%1\" is damaged at byte %2", {file_name_, std::to_string(byte)}));
    }
    // Both arguments are worked out before the call. A condition that reads from the bytes
    // therefore needs its bounds proved by an earlier check, or by an && in front of the read.
    void unless(bool fine, std::size_t byte) const {
        if (!fine)
            at(byte);
    }

private:
    // A reference, so the name given must outlive this object.
    const std::string& file_name_;
};

// Low byte first on every machine: 0x01020304 is stored as 04 03 02 01.
void put_u32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Only the low 16 bits are stored, so `v` must be below 65536.
void put_u16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

} // namespace

catalogue_view catalogue_view::check(std::string_view bytes, const std::string& file_name) {
    const damage bad(file_name);
    // On input shorter than the magic, substr returns what there is, and the comparison fails
    // without reading past the end.
    bad.unless(bytes.substr(0, compact_catalogue_magic.size()) == compact_catalogue_magic, 0);
    bad.unless(bytes.size() >= header_size, bytes.size());
    catalogue_view v;
    v.base_ = bytes.data();
    const auto field = [&](std::size_t n) { return u32_at(bytes.data() + 16 + 4 * n); };
    const std::uint32_t file_size = field(0);
    v.cities_ = field(1);
    v.regions_ = field(2);
    v.tz_zones_ = field(3);
    v.lists_ = field(4);
    v.names_ = field(5);
    v.text_size_ = field(6);
    v.folded_size_ = field(7);
    // A file cut short is reported at the byte where it ends, one that is too long at the size
    // field.
    bad.unless(file_size == bytes.size(), bytes.size() < file_size ? bytes.size() : 16);

    // Each count is below 2^32, so the sum cannot overflow 64 bits.
    std::uint64_t at = header_size;
    // Returns where a section starts and moves `at` past it, so the order of the calls is the
    // order in the file. With 2 cities, the cities start at 48 and the regions at 48 + 2 * 20 =
    // 88.
    const auto section = [&](std::uint64_t bytes_of) {
        const std::uint64_t start = at;
        at += bytes_of;
        return static_cast<std::size_t>(start);
    };
    v.city_at_ = section(std::uint64_t{city_size} * v.cities_);
    v.region_at_ = section(std::uint64_t{u32_size} * v.regions_);
    v.tz_at_ = section(std::uint64_t{u32_size} * v.tz_zones_);
    // One more start than there are zones: each zone ends where the next one starts, and the extra
    // entry closes the last.
    v.tz_start_at_ = section(std::uint64_t{u32_size} * (std::uint64_t{v.tz_zones_} + 1));
    v.tz_city_at_ = section(std::uint64_t{u32_size} * v.cities_);
    v.list_at_ = section(std::uint64_t{u32_size} * v.lists_);
    v.name_start_at_ = section(std::uint64_t{u32_size} * (std::uint64_t{v.names_} + 1));
    v.name_owner_at_ = section(std::uint64_t{u32_size} * v.names_);
    v.name_shown_at_ = section(std::uint64_t{u32_size} * v.names_);
    const std::size_t text_at = section(v.text_size_);
    const std::size_t folded_at = section(v.folded_size_);
    // The total equals the real size only if all sections lie inside the bytes, so no section may
    // be read before this line.
    bad.unless(at == file_size, 16);
    v.text_ = bytes.data() + text_at;
    v.folded_ = bytes.data() + folded_at;

    // Every text ends inside the pool, which therefore ends with a line feed.
    bad.unless(v.text_size_ == 0 || v.text_[v.text_size_ - 1] == text_end, text_at + v.text_size_ - 1);
    // An offset below the pool size is enough, because the line feed at the pool's end stops any
    // text that starts inside it. With an empty pool every offset fails.
    const auto text_ok = [&](std::size_t where) {
        bad.unless(u32_at(bytes.data() + where) < v.text_size_, where);
    };
    for (std::uint32_t i = 0; i < v.regions_; ++i)
        text_ok(v.region_at_ + u32_size * i);
    for (std::uint32_t i = 0; i < v.tz_zones_; ++i)
        text_ok(v.tz_at_ + u32_size * i);
    for (std::uint32_t i = 0; i < v.lists_; ++i)
        text_ok(v.list_at_ + u32_size * i);
    // Cities need the list that their own names are filed under; the byte reported is the field
    // with the number of lists.
    bad.unless(v.lists_ > own_name_list || v.cities_ == 0, 16 + 4 * 4);

    const map_size map;
    // Populations may stay equal or fall from city to city, never rise. The largest possible value
    // lets the first city pass.
    std::uint32_t larger = std::numeric_limits<std::uint32_t>::max();
    for (std::uint32_t i = 0; i < v.cities_; ++i) {
        const std::size_t rec = v.city_at_ + city_size * i;
        const char* p = bytes.data() + rec;
        const std::uint32_t name_at = u32_at(p);
        bad.unless(name_at < v.text_size_, rec);
        // Not empty, and nothing "city.dat" could not hold.
        bool storable = v.text_[name_at] != text_end;
        // The loop needs no length test, since the pool is known to end with a line feed.
        for (const char* c = v.text_ + name_at; *c != text_end; ++c)
            storable = storable && *c != '\r' && *c != '\x1a';
        bad.unless(storable, rec);
        bad.unless(u16_at(p + 4) < v.regions_, rec + 4);
        bad.unless(u16_at(p + 6) < max_countries, rec + 6);
        bad.unless(u16_at(p + 8) < max_zones, rec + 8);
        bad.unless(u16_at(p + 10) < v.tz_zones_, rec + 10);
        bad.unless(u16_at(p + 12) < map.width, rec + 12);
        bad.unless(u16_at(p + 14) < map.height, rec + 14);
        const std::uint32_t population = u32_at(p + 16);
        bad.unless(population <= larger, rec + 16);
        larger = population;
    }

    // The zone index: each zone's cities are its own, in catalogue order.
    const char* starts = bytes.data() + v.tz_start_at_;
    const char* in_zone = bytes.data() + v.tz_city_at_;
    // The starts run from 0 to the number of cities without falling, so the zones' ranges cover
    // every slot once. As each slot names a city of its zone, in strictly rising order, no city
    // can be missing or listed twice.
    bad.unless(u32_at(starts) == 0 && u32_at(starts + u32_size * v.tz_zones_) == v.cities_, v.tz_start_at_);
    for (std::uint32_t z = 0; z < v.tz_zones_; ++z) {
        const std::uint32_t first = u32_at(starts + u32_size * z);
        const std::uint32_t last = u32_at(starts + u32_size * (z + 1));
        bad.unless(first <= last && last <= v.cities_, v.tz_start_at_ + u32_size * (z + 1));
        // Not compared for a zone's first city, which may be city 0.
        std::uint32_t before = 0;
        for (std::uint32_t k = first; k < last; ++k) {
            const std::uint32_t city = u32_at(in_zone + u32_size * k);
            bad.unless(city < v.cities_ && u16_at(bytes.data() + v.city_at_ + city_size * city + 10) == z &&
                           (k == first || city > before),
                       v.tz_city_at_ + u32_size * k);
            before = city;
        }
    }

    // The names: their folded texts fill the pool in order, each ended by a
    // line feed, and they run city by city.
    const char* name_starts = bytes.data() + v.name_start_at_;
    const char* owners = bytes.data() + v.name_owner_at_;
    const char* shown = bytes.data() + v.name_shown_at_;
    bad.unless(u32_at(name_starts) == 0 && u32_at(name_starts + u32_size * v.names_) == v.folded_size_,
               v.name_start_at_);
    std::uint32_t start = 0;
    std::uint32_t city_before = 0;
    for (std::uint32_t k = 0; k < v.names_; ++k) {
        const std::uint32_t end = u32_at(name_starts + u32_size * (k + 1));
        // The strict rise is what name_at's search depends on. `end` is tested against the pool
        // size before the byte in front of it is read.
        bad.unless(end > start && end <= v.folded_size_ && v.folded_[end - 1] == text_end,
                   v.name_start_at_ + u32_size * (k + 1));
        start = end;
        const std::uint32_t owner = u32_at(owners + u32_size * k);
        // An owner packs the city above the low 8 bits and the list into them: city 5 in list 2 is
        // 5 * 256 + 2 = 1282. Cities may repeat from name to name but never go back.
        bad.unless((owner >> 8) < v.cities_ && (owner >> 8) >= city_before && (owner & 0xFF) < v.lists_,
                   v.name_owner_at_ + u32_size * k);
        city_before = owner >> 8;
        bad.unless(u32_at(shown + u32_size * k) < v.text_size_, v.name_shown_at_ + u32_size * k);
    }
    return v;
}

// The result is a view up to, not including, the line feed; nothing is copied.
std::string_view catalogue_view::text(std::uint32_t offset) const {
    const std::string_view rest(text_ + offset, text_size_ - offset);
    return rest.substr(0, rest.find(text_end));
}

catalogue_city catalogue_view::city(std::uint32_t i) const {
    const char* p = base_ + city_at_ + city_size * i;
    catalogue_city c;
    c.name = text(u32_at(p));
    c.region = u16_at(p + 4);
    c.country_ind = u16_at(p + 6);
    c.zone_ind = u16_at(p + 8);
    c.tz = u16_at(p + 10);
    c.x = u16_at(p + 12);
    c.y = u16_at(p + 14);
    c.population = u32_at(p + 16);
    return c;
}

std::string_view catalogue_view::region(std::uint32_t i) const {
    return text(u32_at(base_ + region_at_ + u32_size * i));
}

std::string_view catalogue_view::tz_name(std::uint32_t i) const {
    return text(u32_at(base_ + tz_at_ + u32_size * i));
}

// `tz` may equal the number of zones, which gives the end of the last one. A zone's cities are
// tz_city(k) for k from tz_first(tz) up to, not including, tz_first(tz + 1).
std::uint32_t catalogue_view::tz_first(std::uint32_t tz) const {
    return u32_at(base_ + tz_start_at_ + u32_size * tz);
}

std::uint32_t catalogue_view::tz_city(std::uint32_t k) const {
    return u32_at(base_ + tz_city_at_ + u32_size * k);
}

std::string_view catalogue_view::list_tag(std::uint32_t list) const {
    return text(u32_at(base_ + list_at_ + u32_size * list));
}

// `from` must be a name that starts at or before `at`, and below the number of names. With starts
// 0, 7 and 12, `at` 9 and `from` 0, mid 1 raises low to 1, mid 2 lowers high to 2, and the answer
// is 1.
std::uint32_t catalogue_view::name_at(std::size_t at, std::uint32_t from) const {
    // The starts rise strictly: a binary search for the last start at or before `at`.
    std::uint32_t low = from;
    std::uint32_t high = names_;
    while (high - low > 1) {
        const std::uint32_t mid = low + (high - low) / 2;
        if (name_start(mid) <= at)
            low = mid;
        else
            high = mid;
    }
    return low;
}

std::string_view catalogue_view::name_shown(std::uint32_t k) const {
    return text(u32_at(base_ + name_shown_at_ + u32_size * k));
}

// The source isn't tested here. It has to meet check's rules already, such as cities in order of
// falling population and indexes within their tables.
std::string write_compact_catalogue(const catalogue_source& source) {
    std::string text;
    // The offset is taken before the text is appended. `s` must hold no line feed, as reading
    // stops at the first one.
    const auto add_text = [&text](std::string_view s) {
        const auto at = static_cast<std::uint32_t>(text.size());
        text += s;
        text += text_end;
        return at;
    };
    std::string cities, regions, tz_names, tz_starts, tz_cities, lists, starts, owners, shown, folded;
    for (const std::string& r : source.regions)
        put_u32(regions, add_text(r));
    for (const std::string& z : source.tz_names)
        put_u32(tz_names, add_text(z));
    for (const std::string& l : source.list_tags)
        put_u32(lists, add_text(l));
    std::uint32_t names = 0;
    // `list` must fit in 8 bits and `city` in 24, as both share one owner value.
    const auto add_name = [&](std::uint32_t city, std::uint32_t list, std::uint32_t shown_at,
                              const std::string& utf8) {
        put_u32(starts, static_cast<std::uint32_t>(folded.size()));
        folded += fold_utf8_all_scripts(utf8);
        folded += text_end;
        put_u32(owners, city << 8 | list);
        put_u32(shown, shown_at);
        ++names;
    };
    for (std::size_t i = 0; i < source.cities.size(); ++i) {
        const catalogue_entry& c = source.cities[i];
        const std::uint32_t name_at = add_text(c.name);
        put_u32(cities, name_at);
        for (const std::uint32_t v : {c.region, c.country_ind, c.zone_ind, c.tz, c.x, c.y})
            put_u16(cities, v);
        put_u32(cities, c.population);
        const auto city = static_cast<std::uint32_t>(i);
        // The city's own name comes first and reuses the offset of its stored text, so that text
        // is in the pool once. It is converted to UTF-8 because folding expects that.
        add_name(city, own_name_list, name_at, cp1252_to_utf8(c.name));
        std::vector<const catalogue_entry::other_name*> others;
        for (const auto& o : c.other_names)
            others.push_back(&o);
        // Pointers are sorted, as the source is const; names within one list keep their given
        // order.
        std::stable_sort(others.begin(), others.end(), [](auto* a, auto* b) { return a->list < b->list; });
        for (const auto* o : others)
            add_name(city, o->list, add_text(o->text), o->text);
    }
    // The closing start, equal to the size of the folded pool, marks the end of the last name.
    put_u32(starts, static_cast<std::uint32_t>(folded.size()));
    // The extra round past the last zone only writes the closing start. Three cities in zones 1, 0
    // and 1 give the starts 0, 1, 3 and the cities 1, 0, 2.
    for (std::uint32_t z = 0; z <= source.tz_names.size(); ++z) {
        put_u32(tz_starts, static_cast<std::uint32_t>(tz_cities.size() / u32_size));
        for (std::size_t i = 0; z < source.tz_names.size() && i < source.cities.size(); ++i) {
            if (source.cities[i].tz == z)
                put_u32(tz_cities, static_cast<std::uint32_t>(i));
        }
    }
    // The order must match the section calls in check, with the two pools last.
    std::string body = cities + regions + tz_names + tz_starts + tz_cities + lists + starts + owners + shown;
    std::string out(compact_catalogue_magic);
    put_u32(out, static_cast<std::uint32_t>(header_size + body.size() + text.size() + folded.size()));
    // The same order as header fields 1 to 7 in check; the file size before them is field 0.
    for (const std::size_t n : {source.cities.size(), source.regions.size(), source.tz_names.size(),
                                source.list_tags.size(), std::size_t{names}, text.size(), folded.size()})
        put_u32(out, static_cast<std::uint32_t>(n));
    return out + body + text + folded;
}

} // namespace horavia
