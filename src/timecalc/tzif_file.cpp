/*
 * Turns the bytes of a compiled zone file into a checked zone and answers offset questions from
 * it. read_tzif_zone checks the name, loads the file and hands the bytes to parse_tzif, which
 * walks headers, data blocks and footer with one shared cursor, stops at the first problem, and
 * last of all works out which changes count as summer time. A question about an instant is
 * answered by the stored change in force or by the closing rule; a question about a wall-clock
 * time is built on that, by trying the offsets in force nearby. The questions index without
 * checking, so they rely on the parser having accepted the zone.
 */
#include "timecalc/tzif_file.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/errors.h"
#include "platform/file_io.h"

namespace horavia {

namespace {

// 4 bytes of magic, 1 of version, 15 passed over and six 4-byte counts.
constexpr std::size_t header_size = 44;
// A 4-byte offset, a summer-time flag and an abbreviation index.
constexpr std::size_t type_record_size = 6;
// RFC 8536's range for an offset: under 25 hours west, under 26 hours east.
constexpr std::int32_t most_west = -89999;
constexpr std::int32_t most_east = 93599;
// Wider than any offset, so a wall-clock time's instants all lie this near it.
constexpr std::int64_t local_search = 2 * 86400;

// A sum overflows only when both numbers have the same sign, so the sign of b tells which end to
// stop at.
std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return out;
}

struct counts {
    std::uint32_t isut = 0, isstd = 0, leap = 0, time = 0, type = 0, chars = 0;

    // Bytes of the data block that follows the header; 64-bit, so no count can overflow it.
    std::uint64_t block_size(std::uint64_t time_size) const {
        // With 8-byte times, 2 changes, 2 types, 8 characters and nothing else: 16 + 2 + 12 + 8 =
        // 38 bytes.
        return time * time_size + time + static_cast<std::uint64_t>(type) * type_record_size + chars +
               leap * (time_size + 4) + isstd + isut;
    }
};

// A cursor over bytes it does not own, which must outlive it. Numbers are read with the high byte
// first, and each read moves the cursor on, so the order of the calls is the order of the file.
class byte_reader {
public:
    explicit byte_reader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t pos() const { return pos_; }
    // Holds only while pos_ stays within the bytes: one step past the end and the unsigned
    // subtraction would wrap to a huge number, which has() would then believe.
    std::size_t left() const { return bytes_.size() - pos_; }
    bool has(std::uint64_t n) const { return n <= left(); }
    std::string_view rest() const { return bytes_.substr(pos_); }
    void skip(std::size_t n) { pos_ += n; }

    // Callers check has() first.
    std::uint8_t u8() { return static_cast<std::uint8_t>(bytes_[pos_++]); }
    std::uint32_t u32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | u8();
        return v;
    }
    // The detour through 32 signed bits carries the sign over: FF FF B9 B0 becomes -18000, not a
    // number above four billion.
    std::int64_t s32() { return static_cast<std::int32_t>(u32()); }
    std::int64_t s64() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v = (v << 8) | u8();
        return static_cast<std::int64_t>(v);
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Takes exactly header_size bytes when it succeeds. A file too short for a header is not_tzif only
// if its first four bytes are there and wrong; an empty one is cut_short.
tzif_problem read_header(byte_reader& in, int& version, counts& c) {
    if (!in.has(header_size))
        return in.left() >= 4 && in.rest().substr(0, 4) != "TZif" ? tzif_problem::not_tzif
                                                                  : tzif_problem::cut_short;
    if (in.rest().substr(0, 4) != "TZif")
        return tzif_problem::not_tzif;
    in.skip(4);
    // Version 1 is marked by a zero byte, the later ones by an ASCII digit.
    switch (in.u8()) {
    case 0:
        version = 1;
        break;
    case '2':
        version = 2;
        break;
    case '3':
        version = 3;
        break;
    case '4':
        version = 4;
        break;
    default:
        return tzif_problem::bad_version;
    }
    in.skip(15);
    c.isut = in.u32();
    c.isstd = in.u32();
    c.leap = in.u32();
    c.time = in.u32();
    c.type = in.u32();
    c.chars = in.u32();
    return tzif_problem::none;
}

// One data block, checked whole, into `zone`.
tzif_problem read_block(byte_reader& in, const counts& c, std::size_t time_size, tzif_zone& zone) {
    if (c.type == 0)
        return tzif_problem::no_types;
    // The two indicator lists are either absent or hold one entry per type. A change names its
    // type in one byte, so types past 256 could not be reached.
    if ((c.isut != 0 && c.isut != c.type) || (c.isstd != 0 && c.isstd != c.type) || c.chars == 0 ||
        c.type > 256)
        return tzif_problem::bad_counts;
    // This one check covers the reads below, which make none of their own. It must come before the
    // resizes too: a count of four billion in a tiny file ends here instead of asking for the
    // memory.
    if (!in.has(c.block_size(time_size)))
        return tzif_problem::cut_short;

    zone.change_times.resize(c.time);
    for (std::int64_t& t : zone.change_times)
        t = time_size == 8 ? in.s64() : in.s32();
    // The binary searches in in_force_at and changes_between need this order; two changes at the
    // same second are refused as well.
    for (std::size_t i = 1; i < zone.change_times.size(); ++i) {
        if (zone.change_times[i] <= zone.change_times[i - 1])
            return tzif_problem::unordered_changes;
    }
    zone.change_types.resize(c.time);
    for (std::uint8_t& t : zone.change_types) {
        t = in.u8();
        // Lets later code index types with a change's type unchecked.
        if (t >= c.type)
            return tzif_problem::bad_type_index;
    }
    zone.types.resize(c.type);
    for (tzif_type& t : zone.types) {
        const std::int64_t offset = in.s32();
        const std::uint8_t dst = in.u8();
        t.abbreviation = in.u8();
        // The flag is tested as a number, so a 2 is refused rather than read as true. The offset
        // limits keep each offset well inside local_search.
        if (offset < most_west || offset > most_east || dst > 1)
            return tzif_problem::bad_type;
        t.utc_offset = static_cast<std::int32_t>(offset);
        t.dst = dst == 1;
        if (t.abbreviation >= c.chars)
            return tzif_problem::bad_abbreviation;
    }
    zone.abbreviations.assign(in.rest().substr(0, c.chars));
    in.skip(c.chars);
    // Needs the whole table, so it runs after the types are read. Names may share their tails:
    // with "EEST" at index 0, index 1 is "EST".
    for (const tzif_type& t : zone.types) {
        if (zone.abbreviations.find('\0', t.abbreviation) == std::string::npos)
            return tzif_problem::bad_abbreviation;
    }
    // Nothing here is used, but the cursor must land on the byte after the block, where the footer
    // is expected or a version 1 file ends.
    in.skip(static_cast<std::size_t>(c.leap) * (time_size + 4) + c.isstd + c.isut);
    return tzif_problem::none;
}

// The footer is a rule between two newlines. An empty one is valid and leaves zone.rule unset, so
// the last change's type then holds for good.
tzif_problem read_footer(byte_reader& in, tzif_zone& zone) {
    if (!in.has(1))
        return tzif_problem::cut_short;
    if (in.u8() != '\n')
        return tzif_problem::bad_footer;
    const std::string_view rest = in.rest();
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos)
        return tzif_problem::cut_short;
    const std::string_view text = rest.substr(0, end);
    // Steps over the closing newline too, so that parse_tzif can tell whether anything follows.
    in.skip(end + 1);
    if (!text.empty()) {
        zone.rule = parse_posix_tz_rule(text);
        if (!zone.rule)
            return tzif_problem::bad_footer;
    }
    return tzif_problem::none;
}

tz_offset offset_of(const tzif_type& t) {
    return {t.utc_offset, t.dst};
}

// Fills change_dst with the rearguard reading. A negative saving shows as a
// period flagged summer time whose offset is below a standard neighbour's:
// that is standard time. A standard period next to such a lower one is the
// summer time when its other side is lower too (another negative saving, the
// plain standard time the zone goes back to, the rule that follows the last
// change); when the other side keeps its offset, as where a zone gave up its
// saving for good, it stays standard time.
void take_rearguard_reading(tzif_zone& zone) {
    const std::optional<posix_tz_rule>& rule = zone.rule;
    // A rule with 3600 as its standard offset and 0 as its summer one sets this.
    zone.rule_saving_negative = rule && rule->has_dst && rule->dst_offset < rule->std_offset;
    const std::size_t n = zone.change_types.size();
    // Period 0 runs before the first change, period p > 0 from change p - 1.
    auto type_of = [&zone](std::size_t period) -> const tzif_type& {
        return period == 0 ? zone.types.front() : zone.types[zone.change_types[period - 1]];
    };
    auto lower_summer = [](const tzif_type& summer, const tzif_type& standard) {
        return summer.dst && !standard.dst && summer.utc_offset < standard.utc_offset;
    };
    // Period 0 begins with no change, so it gets no entry here and keeps its type's own flag.
    zone.change_dst.assign(n, 0);
    for (std::size_t p = 1; p <= n; ++p) {
        const tzif_type& t = type_of(p);
        const tzif_type& before = type_of(p - 1);
        bool dst = t.dst;
        if (t.dst) {
            // A flagged period at 0 beside a standard one at 3600, on either side, becomes
            // standard time.
            dst = !(lower_summer(t, before) || (p < n && lower_summer(t, type_of(p + 1))));
        } else if (lower_summer(before, t) || (p < n && lower_summer(type_of(p + 1), t))) {
            // `other` is the offset on the side away from the lower summer period; when both sides
            // are such periods, it is the following one's. For 0 flagged, 3600 standard, 0
            // flagged, the middle period compares 0 with 3600 and counts as summer time. Were the
            // last period 3600 standard instead, the two would be equal and the middle one would
            // stay standard.
            std::int32_t other = before.utc_offset;
            if (lower_summer(before, t)) {
                // After the last change the neighbour is the rule's lower offset if its saving is
                // negative, else its standard one. With no rule the offset stays as it is, so the
                // period compares equal to itself and is standard time.
                other = p < n                       ? type_of(p + 1).utc_offset
                        : !rule                     ? t.utc_offset
                        : zone.rule_saving_negative ? rule->dst_offset
                                                    : rule->std_offset;
            }
            dst = other < t.utc_offset;
        }
        zone.change_dst[p - 1] = dst ? 1 : 0;
    }
}

// The flag comes from change_dst rather than the type, because two changes to the same type can
// count differently, depending on their neighbours.
tz_offset offset_of_change(const tzif_zone& zone, std::size_t change) {
    tz_offset o = offset_of(zone.types[zone.change_types[change]]);
    if (zone.change_dst.size() == zone.change_types.size())
        o.dst = zone.change_dst[change] != 0;
    return o;
}

} // namespace

tzif_problem tzif_problem_of(io_error_kind kind) {
    switch (kind) {
    case io_error_kind::file_not_found:
        return tzif_problem::not_found;
    case io_error_kind::not_a_file:
        return tzif_problem::not_regular;
    case io_error_kind::file_too_large:
        return tzif_problem::too_large;
    // Any other read error, such as one added later, counts as unreadable.
    default:
        return tzif_problem::unreadable;
    }
}

namespace {

const char* problem_english(tzif_problem problem) {
    switch (problem) {
    case tzif_problem::none:
        return tr_noop("no problem");
    case tzif_problem::bad_name:
        return tr_noop("not a zone name");
    case tzif_problem::not_found:
        return tr_noop("no such zone file");
    case tzif_problem::unreadable:
        return tr_noop("the zone file cannot be read");
    case tzif_problem::not_regular:
        return tr_noop("not a regular file");
    case tzif_problem::too_large:
        return tr_noop("too large for a zone file");
    case tzif_problem::not_tzif:
        return tr_noop("not a zone file");
    case tzif_problem::bad_version:
        return tr_noop("an unknown zone file version");
    case tzif_problem::cut_short:
        return tr_noop("the zone file is cut short");
    case tzif_problem::bad_counts:
        return tr_noop("the zone file's counts contradict each other");
    case tzif_problem::no_types:
        return tr_noop("the zone file holds no local time types");
    case tzif_problem::bad_type_index:
        return tr_noop("a change names a local time type the zone file lacks");
    case tzif_problem::bad_type:
        return tr_noop("a local time type is out of range");
    case tzif_problem::bad_abbreviation:
        return tr_noop("an abbreviation lies outside the zone file's abbreviations");
    case tzif_problem::unordered_changes:
        return tr_noop("the zone file's changes are out of order");
    case tzif_problem::bad_footer:
        return tr_noop("the zone file's closing rule cannot be read");
    case tzif_problem::bytes_after_the_end:
        return tr_noop("the zone file goes on past its end");
    }
    // Reached only by a value that is none of the listed problems.
    return tr_noop("the zone file is damaged");
}

} // namespace

const char* tzif_problem_text(tzif_problem problem) {
    return tr_text(problem_english(problem));
}

tzif_result parse_tzif(std::string_view bytes) {
    tzif_result result;
    byte_reader in(bytes);
    counts c;
    int version = 1;
    result.problem = read_header(in, version, c);
    if (!result.ok())
        return result;
    result.zone.version = version;
    // A version 1 file is one block with 4-byte times and no footer. Later versions follow that
    // block with a second header, a block with 8-byte times and the footer.
    if (version == 1) {
        result.problem = read_block(in, c, 4, result.zone);
    } else {
        // The 32-bit block is for version 1 readers only: skipped whole.
        if (!in.has(c.block_size(4))) {
            result.problem = tzif_problem::cut_short;
            return result;
        }
        in.skip(static_cast<std::size_t>(c.block_size(4)));
        int second_version = 1;
        // Overwrites the counts in c, so the first block has to be skipped before this.
        result.problem = read_header(in, second_version, c);
        if (result.ok() && second_version != version)
            result.problem = tzif_problem::bad_version;
        if (result.ok())
            result.problem = read_block(in, c, 8, result.zone);
        if (result.ok())
            result.problem = read_footer(in, result.zone);
    }
    // Both layouts must use up the file exactly.
    if (result.ok() && in.left() != 0)
        result.problem = tzif_problem::bytes_after_the_end;
    // Drops a half-filled zone, whose indexes may not have been checked. The summer-time reading
    // comes last because it needs the changes, the types and the rule together.
    if (!result.ok())
        result.zone = tzif_zone{};
    else
        take_rearguard_reading(result.zone);
    return result;
}

namespace {

// What rules a zone at an instant: its rule, past its last change; else the
// change in force, by its index, or none before the first change (the first
// type then).
struct in_force {
    bool ruled = false;
    std::optional<std::size_t> change;
};

// A change is in force from its own second on, and the rule only from the second after the last
// change. With changes at 100 and 200 and a rule: 99 gives no change, 100 and 199 give change 0,
// 200 gives change 1, and 201 gives the rule.
in_force in_force_at(const tzif_zone& z, std::int64_t utc_seconds) {
    if (z.rule && (z.change_times.empty() || utc_seconds > z.change_times.back()))
        return {true, std::nullopt};
    const auto after = std::upper_bound(z.change_times.begin(), z.change_times.end(), utc_seconds);
    if (after == z.change_times.begin())
        return {};
    return {false, static_cast<std::size_t>(after - z.change_times.begin()) - 1};
}

} // namespace

tz_offset tzif_zone::at_utc(std::int64_t utc_seconds) const {
    if (types.empty()) // never so once parse_tzif accepted it
        return {};
    const in_force f = in_force_at(*this, utc_seconds);
    if (f.ruled) {
        tz_offset o = posix_offset_at(*rule, utc_seconds);
        // Flips the flag when the rule's saving is negative, so that the higher offset counts as
        // summer time, as change_dst does for the stored changes.
        o.dst = o.dst != rule_saving_negative;
        return o;
    }
    return f.change ? offset_of_change(*this, *f.change) : offset_of(types.front());
}

std::vector<std::int64_t> tzif_zone::changes_between(std::int64_t from, std::int64_t to) const {
    // Both ends are included: lower_bound keeps a change at `from`, upper_bound one at `to`.
    std::vector<std::int64_t> out(std::lower_bound(change_times.begin(), change_times.end(), from),
                                  std::upper_bound(change_times.begin(), change_times.end(), to));
    if (rule && (change_times.empty() || to > change_times.back())) {
        // The + 1 cannot overflow, since `to` is later than the last change. With that change at
        // 200 and `from` at 150, the rule is asked from 201.
        const std::int64_t rule_from = change_times.empty() ? from : std::max(from, change_times.back() + 1);
        // Where the rule takes over from the last change: the same offset in
        // a sound file, a change of its own in one whose rule disagrees.
        if (!change_times.empty() && rule_from == change_times.back() + 1)
            out.push_back(rule_from);
        for (std::int64_t t : posix_changes_between(*rule, rule_from, to)) {
            // The second at which the rule takes over may also be a change of the rule's own; it
            // is listed once.
            if (out.empty() || t != out.back())
                out.push_back(t);
        }
    }
    return out;
}

// Tries each offset in force within two days and keeps the instants that fit: one makes the time
// unique, two or more repeated. With none, it looks for the change whose gap holds the time.
tz_local tzif_zone::at_local(std::int64_t local_seconds) const {
    const std::int64_t from = saturating_add(local_seconds, -local_search);
    const std::int64_t to = saturating_add(local_seconds, local_search);
    const std::vector<std::int64_t> changes = changes_between(from, to);

    // Every instant this wall-clock time names has one of the offsets in force
    // near it; keep those whose offset reads back as the one assumed.
    std::vector<std::int32_t> offsets{at_utc(from).utc_offset};
    for (std::int64_t t : changes)
        offsets.push_back(at_utc(t).utc_offset);
    std::vector<std::int64_t> instants;
    for (std::int32_t offset : offsets) {
        const std::int64_t t = saturating_add(local_seconds, -static_cast<std::int64_t>(offset));
        // Going from -14400 back to -18000 at 06:00 UTC, 01:30 gives 05:30 and 06:30 UTC, and both
        // read back. Going forward at 07:00 UTC, 02:30 gives 07:30 with -18000 and 06:30 with
        // -14400; each falls on the wrong side of the change, so neither is kept.
        if (at_utc(t).utc_offset == offset)
            instants.push_back(t);
    }
    std::sort(instants.begin(), instants.end());
    // An offset can be in the list several times and give the same instant each time; left in,
    // these would make a unique time look repeated.
    instants.erase(std::unique(instants.begin(), instants.end()), instants.end());

    tz_local result;
    if (instants.size() == 1) {
        result.first = result.second = at_utc(instants.front());
        return result;
    }
    if (instants.size() >= 2) {
        result.what = tz_local::kind::repeated;
        result.first = at_utc(instants.front());
        result.second = at_utc(instants.back());
        return result;
    }
    for (std::int64_t t : changes) {
        const tz_offset before = at_utc(saturating_add(t, -1));
        const tz_offset after = at_utc(t);
        // The clocks skip from the change read with the old offset up to, but not including, the
        // change read with the new one. For a change at 07:00 UTC from -18000 to -14400 that is
        // 02:00 to 03:00: 02:00 is skipped, 03:00 is not.
        if (saturating_add(t, before.utc_offset) <= local_seconds &&
            local_seconds < saturating_add(t, after.utc_offset)) {
            result.what = tz_local::kind::skipped;
            result.first = before;
            result.second = after;
            return result;
        }
    }
    // Only a time within two days of the ends of time gets here.
    result.first = result.second = at_utc(saturating_add(local_seconds, -offsets.front()));
    return result;
}

std::string tzif_zone::abbreviation_at(std::int64_t utc_seconds) const {
    if (types.empty())
        return {};
    const in_force f = in_force_at(*this, utc_seconds);
    // Uses the rule's own flag, not the one at_utc may have flipped: the names belong to the
    // rule's two offsets, whichever of them counts as summer time.
    if (f.ruled)
        return posix_offset_at(*rule, utc_seconds).dst ? rule->dst_name : rule->std_name;
    const tzif_type& t = f.change ? types[change_types[*f.change]] : types.front();
    // Reads from the type's index up to the next NUL, so a name may start inside a longer one.
    return std::string(abbreviations.c_str() + t.abbreviation);
}

bool is_zone_name(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '/' || name.back() == '/')
        return false;
    std::size_t part_start = 0;
    // Runs one step past the last character so that the final part is checked like the others;
    // that index is compared with the size before name[i] is read.
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            const std::string_view part = name.substr(part_start, i - part_start);
            // Refuses "a//b" for its empty part and "a/../b" for the step upwards.
            if (part.empty() || part == "." || part == "..")
                return false;
            part_start = i + 1;
            continue;
        }
        const char c = name[i];
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '+' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

std::string default_zoneinfo_folder() {
    const char* tzdir = std::getenv("TZDIR");
    // An unset, empty or relative TZDIR is passed over. Whether the folder exists is not checked
    // here; zoneinfo_tz_source does that.
    if (tzdir != nullptr && tzdir[0] == '/')
        return tzdir;
    return "/usr/share/zoneinfo";
}

tzif_result read_tzif_zone(const std::string& folder, std::string_view name) {
    tzif_result result;
    // The name is checked before it becomes part of a path, so a refused one never reaches the
    // file system.
    if (!is_zone_name(name)) {
        result.problem = tzif_problem::bad_name;
        return result;
    }
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;

    // The one reader of files from outside: only a regular file, never a
    // FIFO waited on or a device opened, and no more than a zone file holds.
    std::optional<std::string> bytes;
    try {
        // Failure comes in two forms: an io_error, turned into a problem by its kind, or an empty
        // result, which is reported as too_large.
        bytes = read_file_at_most(path, longest_zone_file);
    } catch (const io_error& e) {
        result.problem = tzif_problem_of(e.kind());
        return result;
    }
    if (!bytes) {
        result.problem = tzif_problem::too_large;
        return result;
    }
    return parse_tzif(*bytes);
}

} // namespace horavia
