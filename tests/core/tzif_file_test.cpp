// The zone-file reader: files zic makes in both forms read the same at every
// instant, damaged files are refused with their problem, nothing outside the
// folder or other than a regular file is read, and the system's own zoneinfo
// reads as the tz rules say.

#include "timecalc/tzif_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "fuzz/properties.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/zone_files.h"
#include "timecalc/calendar.h"

namespace horavia {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::temp_dir;
using testing::write_bytes;

// Filled by the system's time zone package, so its contents change with updates; the tests on it
// use broad counts and selected instants.
constexpr const char* system_zoneinfo = "/usr/share/zoneinfo";

// Seconds for an offset: hours(5, 45) is 20700. An offset west of UTC is negated as a whole, as in
// -hours(5), because hours(-3, 30) would give -9000, which is two and a half hours west, not three
// and a half.
constexpr std::int32_t hours(std::int32_t h, std::int32_t m = 0) {
    return h * 3600 + m * 60;
}

// Seconds since the start of 1970 for a calendar date and time, with no zone applied. The same
// value serves as a UTC instant for at_utc and as a wall-clock reading for at_local; which of the
// two it is depends on the call it is passed to.
std::int64_t at(std::int64_t y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return days_from_civil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

// The small zones of support/zone_files.h, compiled once for the whole suite.
class small_zones : public ::testing::Environment {
public:
    // Static so that tests can reach the folder without the environment object. It is empty until
    // SetUp has run, so it may be used in test bodies but not in the value lists, which are built
    // before that.
    static inline std::string dir;
    // googletest calls this once before the first test runs. A fatal failure here keeps the tests
    // from running, so none of them goes looking for zones that were not compiled.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "horavia_tzif_zones_XXXXXX").string();
        // mkdtemp writes the real name over the six X characters in place, which is why the
        // pattern must be a string that can be changed.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // Set before the zones are compiled, so TearDown can remove the folder even if zic fails.
        dir = pattern;
        ASSERT_TRUE(testing::make_small_zoneinfo(dir)) << "zic (Debian's libc-bin) is needed";
    }
    void TearDown() override {
        // The overload that takes an error_code reports trouble without throwing, so a folder that
        // cannot be removed does not end the test run with an exception.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};
// googletest takes ownership of the object and deletes it, so nothing here may do so. The
// initialiser of this variable does the registering, which puts it ahead of the test run.
const auto* const small_zones_env = ::testing::AddGlobalTestEnvironment(new small_zones);

// Reads a zone that is expected to be good. A failure is recorded but does not stop the caller,
// because the ASSERT macros cannot be used in a function that returns a value; the test then goes
// on with whatever zone the failed result holds.
tzif_zone read_ok(const std::string& folder, const std::string& name) {
    tzif_result r = read_tzif_zone(folder, name);
    EXPECT_TRUE(r.ok()) << folder << "/" << name << ": " << tzif_problem_text(r.problem);
    return r.zone;
}

// ---- zic's two forms -----------------------------------------------------------------

struct instant_case {
    // One instant and what a zone must say about it. The offset is in seconds, positive east of
    // UTC. Both the small zones and the system's zones use this row.
    const char* name;
    const char* zone;
    std::int64_t utc;
    std::int32_t offset;
    bool dst;
};

// Prints the row's name, which tells more than the raw seconds in it.
void PrintTo(const instant_case& c, std::ostream* os) {
    *os << c.name;
}

class small_instant_test : public ::testing::TestWithParam<instant_case> {};

// The forms differ in how far their written list of changes goes, so asking both for one instant
// tests the lookup in the list and the working out of the rule against the same answer.
TEST_P(small_instant_test, slim_and_fat_files_give_the_rules_offset) {
    const instant_case& c = GetParam();
    for (const char* form : {"slim", "fat"}) {
        const tz_offset got = read_ok(small_zones::dir + "/" + form, c.zone).at_utc(c.utc);
        EXPECT_EQ(got.utc_offset, c.offset) << form;
        EXPECT_EQ(got.dst, c.dst) << form;
    }
}

// Changes are pinned to the second. New York springs forward at 2:00 by its clock, five hours
// behind UTC, so 06:59:59 UTC is still winter and 07:00 is already summer. In autumn the clock is
// four hours behind, so the change comes at 06:00 UTC, as in the row for 2045. The southern zones
// test a summer that runs across the new year.
INSTANTIATE_TEST_SUITE_P(
    zones, small_instant_test,
    ::testing::Values(
        // Slim files write out no change the rule describes: these come from the rule.
        instant_case{"london_15_january_is_winter", "Test/London", at(2026, 1, 15, 12), 0, false},
        instant_case{"london_1_july_is_summer", "Test/London", at(2026, 7, 1, 12), hours(1), true},
        instant_case{"london_last_second_of_winter", "Test/London", at(2026, 3, 29, 0, 59, 59), 0, false},
        instant_case{"london_first_second_of_summer", "Test/London", at(2026, 3, 29, 1), hours(1), true},
        instant_case{"london_before_the_rules", "Test/London", at(1975, 7, 1), 0, false},
        // Fat files stop writing in 2037: later years come from the rule too.
        instant_case{"london_2040_winter", "Test/London", at(2040, 1, 15), 0, false},
        instant_case{"london_2040_summer", "Test/London", at(2040, 7, 1), hours(1), true},
        instant_case{"london_2300_summer", "Test/London", at(2300, 7, 1), hours(1), true},
        instant_case{"belfast_a_link", "Test/Belfast", at(2040, 7, 1), hours(1), true},
        instant_case{"new_york_before_the_change", "Test/New_York", at(2026, 3, 8, 6, 59, 59), -hours(5),
                     false},
        instant_case{"new_york_after_the_change", "Test/New_York", at(2026, 3, 8, 7), -hours(4), true},
        instant_case{"new_york_2003_no_summer_time_yet", "Test/New_York", at(2003, 7, 1), -hours(5), false},
        instant_case{"new_york_2045_back_on_1_november", "Test/New_York", at(2045, 11, 5, 6), -hours(5),
                     false},
        instant_case{"sydney_january_is_summer", "Test/Sydney", at(2040, 1, 15), hours(11), true},
        instant_case{"sydney_july_is_winter", "Test/Sydney", at(2040, 7, 1), hours(10), false},
        instant_case{"sydney_new_years_eve", "Test/Sydney", at(2026, 12, 31, 23, 59), hours(11), true},
        instant_case{"lord_howe_summer_half_hour", "Test/Lord_Howe", at(2040, 1, 15), hours(11), true},
        instant_case{"lord_howe_winter", "Test/Lord_Howe", at(2040, 7, 1), hours(10, 30), false},
        instant_case{"jerusalem_friday_change", "Test/Jerusalem", at(2040, 3, 23, 0), hours(3), true},
        instant_case{"jerusalem_thursday_before", "Test/Jerusalem", at(2040, 3, 22, 23, 59), hours(2), false},
        instant_case{"kathmandu_fixed", "Test/Kathmandu", at(2040, 7, 1), hours(5, 45), false}),
    [](const auto& row) { return std::string(row.param.name); });

// Makes sure the two folders really hold the two forms. If both were compiled alike, the tests
// that compare them would still pass but would prove little.
TEST(small_zones_forms, slim_files_rely_on_their_rule_and_fat_ones_write_changes_out) {
    const tzif_zone slim = read_ok(small_zones::dir + "/slim", "Test/London");
    const tzif_zone fat = read_ok(small_zones::dir + "/fat", "Test/London");
    ASSERT_TRUE(slim.rule.has_value());
    ASSERT_TRUE(fat.rule.has_value());
    // The rule reads: standard time GMT at offset 0, summer time BST from the last Sunday of March
    // at 1:00 to the last Sunday of October at 2:00, the hour taken when none is written. Both
    // optionals are dereferenced, and the zones' own were asserted above.
    EXPECT_EQ(*slim.rule, *parse_posix_tz_rule("GMT0BST,M3.5.0/1,M10.5.0"));
    // Two changes a year add up fast: a list under 40 entries covers less than twenty years of
    // them, so later years must come from the rule.
    EXPECT_LT(slim.change_times.size(), 40u);
    EXPECT_GE(fat.change_times.back(), at(2037, 1, 1));
    // A change on the Friday after the fourth Thursday of March can be written in a footer rule
    // just as that Thursday at 26:00. An hour past 24 needs version 3 of the format.
    EXPECT_EQ(read_ok(small_zones::dir + "/slim", "Test/Jerusalem").version, 3);
    // July 2040 is worked out from the rule in the slim file, so the name must come from the rule
    // too. The check below takes a name from the years the fat file writes out.
    EXPECT_EQ(slim.abbreviation_at(at(2040, 7, 1)), "BST");
    EXPECT_EQ(fat.abbreviation_at(at(1990, 1, 1)), "GMT");
}

// Every instant a fat file names a change at, and a sweep through the rule's
// years: the two forms never differ.
TEST(small_zones_forms, slim_and_fat_agree_at_every_change_and_beyond_2037) {
    // Kathmandu has no summer time and is included so that a zone with a fixed offset goes through
    // the same comparison.
    for (const char* name : {"Test/London", "Test/New_York", "Test/Sydney", "Test/Lord_Howe",
                             "Test/Jerusalem", "Test/Kathmandu"}) {
        const tzif_zone slim = read_ok(small_zones::dir + "/slim", name);
        const tzif_zone fat = read_ok(small_zones::dir + "/fat", name);
        std::vector<std::int64_t> instants;
        // A change takes effect at t itself, so the second before must still have the old offset,
        // and t and the second after must have the new one. An error of one second on either side
        // shows up here.
        for (std::int64_t t : fat.change_times)
            instants.insert(instants.end(), {t - 1, t, t + 1});
        // The step is 21661 seconds, so four steps come to a day and 244 seconds. The time of day
        // drifts from one day to the next instead of testing the same four moments over and over.
        // Up to 2100 this makes about 189,000 instants for each zone.
        for (std::int64_t t = at(1970, 1, 1); t < at(2100, 1, 1); t += 6 * 3600 + 61)
            instants.push_back(t);
        for (std::int64_t t : instants) {
            const tz_offset a = slim.at_utc(t);
            const tz_offset b = fat.at_utc(t);
            // ASSERT ends the test at the first difference; with this many instants, one wrong
            // rule would otherwise flood the output.
            ASSERT_EQ(a.utc_offset, b.utc_offset) << name << " at " << t;
            ASSERT_EQ(a.dst, b.dst) << name << " at " << t;
        }
    }
}

// ---- wall-clock times ------------------------------------------------------------------

struct local_case {
    // One wall-clock reading and how it maps to instants. For a skipped time, first is the offset
    // before the gap and second the one after it. For a repeated time, first belongs to the
    // earlier of the two instants.
    const char* name;
    const char* zone;
    // The clock's own reading in seconds, as if it were UTC: at(2026, 3, 8, 2, 30) means half past
    // two on the wall in New York.
    std::int64_t local;
    tz_local::kind what;
    std::int32_t first, second; // offsets; unique: both the one
};

void PrintTo(const local_case& c, std::ostream* os) {
    *os << c.name;
}

class small_local_test : public ::testing::TestWithParam<local_case> {};

// The offsets are checked along with the kind, because a caller needs them to turn the reading
// into an instant by subtracting the offset.
TEST_P(small_local_test, names_one_instant_none_or_two) {
    const local_case& c = GetParam();
    for (const char* form : {"slim", "fat"}) {
        const tz_local got = read_ok(small_zones::dir + "/" + form, c.zone).at_local(c.local);
        EXPECT_EQ(got.what, c.what) << form;
        EXPECT_EQ(got.first.utc_offset, c.first) << form;
        EXPECT_EQ(got.second.utc_offset, c.second) << form;
    }
}

using kind = tz_local::kind;

// At 2:30 on New York's spring day neither offset fits: with -5 hours it would be 07:30 UTC, when
// -4 already holds, and with -4 it would be 06:30 UTC, when -5 still holds. At 1:30 on the autumn
// day both fit, as 05:30 and 06:30 UTC. Lord Howe shifts by half an hour, so 2:15 falls in its gap
// and 2:30 is the first reading after it.
INSTANTIATE_TEST_SUITE_P(
    zones, small_local_test,
    ::testing::Values(local_case{"new_york_0230_on_the_spring_day_is_skipped", "Test/New_York",
                                 at(2026, 3, 8, 2, 30), kind::skipped, -hours(5), -hours(4)},
                      local_case{"new_york_0159_before_the_gap", "Test/New_York", at(2026, 3, 8, 1, 59),
                                 kind::unique, -hours(5), -hours(5)},
                      local_case{"new_york_0300_after_the_gap", "Test/New_York", at(2026, 3, 8, 3),
                                 kind::unique, -hours(4), -hours(4)},
                      local_case{"new_york_0130_on_the_autumn_day_is_repeated", "Test/New_York",
                                 at(2026, 11, 1, 1, 30), kind::repeated, -hours(4), -hours(5)},
                      local_case{"new_york_2040_gap_from_the_rule", "Test/New_York", at(2040, 3, 11, 2, 30),
                                 kind::skipped, -hours(5), -hours(4)},
                      local_case{"london_0130_on_the_spring_day", "Test/London", at(2040, 3, 25, 1, 30),
                                 kind::skipped, 0, hours(1)},
                      local_case{"lord_howe_skips_half_an_hour", "Test/Lord_Howe", at(2040, 10, 7, 2, 15),
                                 kind::skipped, hours(10, 30), hours(11)},
                      local_case{"lord_howe_0230_is_past_its_gap", "Test/Lord_Howe", at(2040, 10, 7, 2, 30),
                                 kind::unique, hours(11), hours(11)},
                      local_case{"lord_howe_repeats_half_an_hour", "Test/Lord_Howe", at(2040, 4, 1, 1, 45),
                                 kind::repeated, hours(11), hours(10, 30)},
                      local_case{"sydney_repeats_in_april", "Test/Sydney", at(2040, 4, 1, 2, 30),
                                 kind::repeated, hours(11), hours(10)},
                      local_case{"jerusalem_skips_on_friday", "Test/Jerusalem", at(2040, 3, 23, 2, 30),
                                 kind::skipped, hours(2), hours(3)},
                      local_case{"kathmandu_is_always_unique", "Test/Kathmandu", at(2040, 3, 23, 2, 30),
                                 kind::unique, hours(5, 45), hours(5, 45)}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- damaged files ---------------------------------------------------------------------

std::uint32_t be32(const std::string& b, std::size_t pos) {
    // Reads four bytes, highest first, as the file format stores its numbers. The cast to unsigned
    // char matters: where char is signed, a byte of 0xff would widen to 0xffffffff and overwrite
    // the bytes already collected.
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[pos + i]);
    return v;
}

// The counterpart of be32, used to plant wrong counts and offsets. It overwrites four bytes in
// place and leaves the length alone.
void put_be32(std::string& b, std::size_t pos, std::uint32_t v) {
    // Starts at the last byte, since the lowest eight bits go there. The index is signed because
    // the loop ends by stepping below 0.
    for (int i = 3; i >= 0; --i) {
        b[pos + static_cast<std::size_t>(i)] = static_cast<char>(v & 0xff);
        v >>= 8;
    }
}

// Where the parts of a version 2+ file lie.
struct layout {
    // Byte positions from the start of the file, so the damage functions can hit one field
    // exactly. They are taken from the undamaged bytes and do not follow later changes of length.
    std::size_t second_header, times, types_of_changes, types, chars, footer;
    std::uint32_t time_count, type_count, char_count;

    // Works the positions out from the counts in the headers. It has no bounds checks of its own,
    // so the bytes must be a whole file of version 2 or later.
    explicit layout(const std::string& b) {
        // Length of the data after a 44-byte header. The six counts sit at bytes 20 to 43 of that
        // header. The width of a time is a parameter because the first block stores times in 4
        // bytes and the second in 8.
        auto block = [&b](std::size_t header, std::size_t time_size) {
            const std::uint32_t isut = be32(b, header + 20), isstd = be32(b, header + 24),
                                leap = be32(b, header + 28), time = be32(b, header + 32),
                                type = be32(b, header + 36), char_bytes = be32(b, header + 40);
            // Each change takes one time and one index byte, each type 6 bytes, and each leap
            // second a time and a 4-byte correction. The two kinds of flags take one byte each.
            // For example, 2 changes, 2 types and 8 bytes of names with 8-byte times make 16 + 2 +
            // 12 + 8 = 38 bytes, if there are no leap seconds or flags.
            return std::size_t{time * time_size + time + type * 6 + char_bytes + leap * (time_size + 4) +
                               isstd + isut};
        };
        // The second header comes directly after the first header and its block, so the first
        // block's counts have to be read to find it.
        second_header = 44 + block(0, 4);
        time_count = be32(b, second_header + 32);
        type_count = be32(b, second_header + 36);
        char_count = be32(b, second_header + 40);
        times = second_header + 44;
        // The parts follow one another without padding, so each start is the one before plus that
        // part's size: 8 bytes a change, then 1 byte a change, then 6 bytes a type.
        types_of_changes = times + time_count * 8;
        types = types_of_changes + time_count;
        chars = types + type_count * 6;
        // The footer begins with a newline right after the second block, so this is also the
        // length of the file without its rule.
        footer = second_header + 44 + block(second_header, 8);
    }
};

// One way of spoiling a good file, and the problem the parser must name for it. The function
// changes the bytes in place and gets the positions of the good file.
struct damage_case {
    const char* name;
    std::function<void(std::string&, const layout&)> damage;
    tzif_problem problem; // none: any problem will do
};

void PrintTo(const damage_case& c, std::ostream* os) {
    *os << c.name;
}

// Turns a function that names a length into damage that cuts the file to that length. The function
// is captured by value, because the result is stored in the table and outlives this call.
std::function<void(std::string&, const layout&)>
cut_at(std::function<std::size_t(const std::string&, const layout&)> where) {
    return [where](std::string& b, const layout& l) { b.resize(where(b, l)); };
}

class damaged_file_test : public ::testing::TestWithParam<damage_case> {};

// Starts from a good file each time and spoils one thing, so the problem reported can be traced to
// that damage.
TEST_P(damaged_file_test, is_refused_with_its_problem) {
    const std::string good = read_bytes(small_zones::dir + "/fat/Test/London");
    // Without this check a broken parser that refuses everything could pass the rows that accept
    // any problem.
    ASSERT_TRUE(parse_tzif(good).ok());
    std::string bytes = good;
    const layout l(bytes);
    // Some rows rewrite the first two changes and others the last one. With more than two changes
    // these are different entries, and the writes stay inside the list.
    ASSERT_GT(l.time_count, 2u);
    GetParam().damage(bytes, l);
    const tzif_result r = parse_tzif(bytes);
    EXPECT_FALSE(r.ok());
    // For random bytes the first check to fail depends on the bytes, so that row settles for a
    // refusal.
    if (GetParam().problem != tzif_problem::none) {
        EXPECT_EQ(r.problem, GetParam().problem) << tzif_problem_text(r.problem);
    }
    EXPECT_TRUE(r.zone.types.empty()); // nothing half-read is handed on
}

// A file of no bytes or of three counts as cut short, not as the wrong kind of file, because what
// is there does not contradict the magic. The cuts then move on through the headers, the changes
// and the footer, so each stage of reading meets an early end.
INSTANTIATE_TEST_SUITE_P(damage, damaged_file_test,
                         ::testing::Values(damage_case{"empty", cut_at([](auto&, auto&) { return 0; }),
                                                       tzif_problem::cut_short},
                                           damage_case{"cut_in_the_magic",
                                                       cut_at([](auto&, auto&) { return 3; }),
                                                       tzif_problem::cut_short},
                                           damage_case{"cut_in_the_first_header",
                                                       cut_at([](auto&, auto&) { return 30; }),
                                                       tzif_problem::cut_short},
                                           damage_case{"cut_after_the_first_header",
                                                       cut_at([](auto&, auto&) { return 44; }),
                                                       tzif_problem::cut_short},
                                           damage_case{"cut_in_the_second_header",
                                                       cut_at([](auto&, const layout& l) {
                                                           // The second header has begun but is not complete:
                                                           // 10 of its 44 bytes are left.
                                                           return l.second_header + 10;
                                                       }),
                                                       tzif_problem::cut_short},
                                           damage_case{
                                               "cut_in_the_changes",
                                               cut_at([](auto&, const layout& l) { return l.times + 12; }),
                                               tzif_problem::cut_short},
                                           damage_case{
                                               "cut_before_the_footer",
                                               cut_at([](auto&, const layout& l) { return l.footer; }),
                                               tzif_problem::cut_short},
                                           damage_case{"cut_in_the_footer",
                                                       cut_at([](const std::string& b, auto&) {
                                                           // Takes off one byte, the newline that ends the
                                                           // footer. The rule before it is intact, so a missing
                                                           // end alone must be enough to refuse the file.
                                                           return b.size() - 1;
                                                       }),
                                                       tzif_problem::cut_short},
                                           damage_case{"random_bytes_after_the_header",
                                                       [](std::string& b, const layout&) {
                                                           // A fixed seed gives the same bytes on each run, so
                                                           // a failure can be repeated. The generator's output
                                                           // is set by the C++ standard and does not differ
                                                           // between libraries.
                                                           std::mt19937 random(20261225);
                                                           // The first 44 bytes stay as they were, so the
                                                           // parser gets past the first header and meets the
                                                           // noise in the data and counts behind it.
                                                           for (std::size_t i = 44; i < b.size(); ++i)
                                                               b[i] = static_cast<char>(random() & 0xff);
                                                       },
                                                       tzif_problem::none},
                                           damage_case{"no_magic",
                                                       [](std::string& b, const layout&) { b[3] = 'F'; },
                                                       tzif_problem::not_tzif},
                                           damage_case{"unknown_version",
                                                       [](std::string& b, const layout&) { b[4] = '9'; },
                                                       tzif_problem::bad_version},
                                           damage_case{"second_header_of_another_version",
                                                       [](std::string& b, const layout& l) {
                                                           // Changes the version in the second header and
                                                           // leaves the first one alone: the two must agree,
                                                           // even where each would be a known version by
                                                           // itself.
                                                           b[l.second_header + 4] = '3';
                                                       },
                                                       tzif_problem::bad_version},
                                           damage_case{"no_types",
                                                       [](std::string& b,
                                                          const layout&
                                                              l) { put_be32(b, l.second_header + 36, 0); },
                                                       tzif_problem::no_types},
                                           damage_case{
                                               "type_index_past_the_types",
                                               [](std::string& b, const layout& l) {
                                                   // Indexes run from 0 to type_count - 1, so this is
                                                   // the smallest wrong one: with 5 types, index 5. A
                                                   // check that used the wrong comparison would let it
                                                   // through.
                                                   b[l.types_of_changes + 1] =
                                                       static_cast<char>(l.type_count);
                                               },
                                               tzif_problem::bad_type_index},
                                           damage_case{"type_index_far_past_the_types",
                                                       [](std::string& b, const layout& l) {
                                                           // Aims at the last change with the largest value a
                                                           // byte can hold, so the check must reach the end of
                                                           // the list and must read the byte as unsigned.
                                                           b[l.types_of_changes + l.time_count - 1] = '\xff';
                                                       },
                                                       tzif_problem::bad_type_index},
                                           damage_case{"abbreviation_index_past_the_abbreviations",
                                                       [](std::string& b, const layout& l) {
                                                           // A type has 6 bytes: four for the offset, one for
                                                           // the summer-time flag and one for the place of its
                                                           // name. This points the name of the first type one
                                                           // byte past the end of the names.
                                                           b[l.types + 5] = static_cast<char>(l.char_count);
                                                       },
                                                       tzif_problem::bad_abbreviation},
                                           damage_case{"abbreviation_not_ended",
                                                       [](std::string& b, const layout& l) {
                                                           // Overwrites the zero byte that ends the last name,
                                                           // so reading that name would run on into whatever
                                                           // follows the list.
                                                           b[l.chars + l.char_count - 1] = 'X';
                                                       },
                                                       tzif_problem::bad_abbreviation},
                                           damage_case{"changes_out_of_order",
                                                       [](std::string& b, const layout& l) {
                                                           // Swaps the first two times byte by byte and leaves
                                                           // their type indexes where they are. Times must
                                                           // rise, since the lookup by instant depends on their
                                                           // order.
                                                           for (std::size_t i = 0; i < 8; ++i)
                                                               std::swap(b[l.times + i], b[l.times + 8 + i]);
                                                       },
                                                       tzif_problem::unordered_changes},
                                           damage_case{"two_changes_at_one_instant",
                                                       [](std::string& b, const layout& l) {
                                                           // Equal times are refused as well as falling ones:
                                                           // two changes at one instant would leave open which
                                                           // of their types holds from then on.
                                                           for (std::size_t i = 0; i < 8; ++i)
                                                               b[l.times + 8 + i] = b[l.times + i];
                                                       },
                                                       tzif_problem::unordered_changes},
                                           damage_case{"offset_out_of_range",
                                                       [](std::string& b, const layout& l) {
                                                           // The value fits the 32-bit field but stands for an
                                                           // offset of about 68 years, so the parser has to
                                                           // check the range and not just the width.
                                                           put_be32(b, l.types, 0x7fffffff);
                                                       },
                                                       tzif_problem::bad_type},
                                           damage_case{
                                               "dst_flag_neither_0_nor_1",
                                               [](std::string& b, const layout& l) { b[l.types + 4] = 2; },
                                               tzif_problem::bad_type},
                                           damage_case{"standard_flags_not_one_per_type",
                                                       [](std::string& b, const layout& l) {
                                                           // Byte 24 of the header counts the standard-time
                                                           // flags, which may be absent or come one to each
                                                           // type. One more than the number of types is
                                                           // neither.
                                                           put_be32(b, l.second_header + 24,
                                                                    l.type_count + 1);
                                                       },
                                                       tzif_problem::bad_counts},
                                           damage_case{"counts_far_past_the_file",
                                                       [](std::string& b, const layout& l) {
                                                           // More than four billion changes of 9 bytes each
                                                           // would take about 38 GB. The size must be worked
                                                           // out in more than 32 bits, or it would wrap to a
                                                           // small number that seems to fit the file.
                                                           put_be32(b, l.second_header + 32, 0xffffffffu);
                                                       },
                                                       tzif_problem::cut_short},
                                           damage_case{"footer_not_a_rule",
                                                       [](std::string& b, const layout& l) {
                                                           // Replaces the footer with one that keeps both
                                                           // newlines but whose rule gives a start for summer
                                                           // time and no end. The framing is right, so the
                                                           // refusal has to come from reading the rule.
                                                           b.resize(l.footer);
                                                           b += "\nGMT0BST,M3.5.0\n";
                                                       },
                                                       tzif_problem::bad_footer},
                                           damage_case{
                                               "footer_without_its_first_newline",
                                               [](std::string& b, const layout& l) { b[l.footer] = 'x'; },
                                               tzif_problem::bad_footer},
                                           damage_case{"bytes_after_the_footer",
                                                       [](std::string& b, const layout&) { b += "x"; },
                                                       tzif_problem::bytes_after_the_end}),
                         [](const auto& row) { return std::string(row.param.name); });

// Builds a version 1 file out of a fat one, whose first block writes its changes out in 32 bits.
TEST(tzif_versions, a_version_1_file_reads_its_32_bit_changes) {
    const std::string fat = read_bytes(small_zones::dir + "/fat/Test/New_York");
    // Everything before the second header is the first header with its block, which is all that a
    // version 1 file holds.
    std::string v1 = fat.substr(0, layout(fat).second_header);
    // A zero byte in the version field marks version 1. With the old value left in, the parser
    // would look for the second header that was just cut off.
    v1[4] = '\0';
    const tzif_result r = parse_tzif(v1);
    ASSERT_TRUE(r.ok()) << tzif_problem_text(r.problem);
    EXPECT_EQ(r.zone.version, 1);
    // The rule is in the footer, and a version 1 file has none.
    EXPECT_FALSE(r.zone.rule.has_value());
    const tzif_zone full = parse_tzif(fat).zone;
    // Stops at 2037 because there is no rule to carry the offsets on past the written changes. A
    // step of a day and 3599 seconds moves the time of day by almost an hour, so about 24 steps go
    // once round the clock.
    for (std::int64_t t = at(1990, 1, 1); t < at(2037, 1, 1); t += 86400 + 3599)
        ASSERT_EQ(r.zone.at_utc(t).utc_offset, full.at_utc(t).utc_offset) << t;
}

// Two newlines with nothing between them are a valid footer that gives no rule, unlike a footer
// that is missing.
TEST(tzif_versions, an_empty_footer_keeps_the_last_type) {
    const std::string slim = read_bytes(small_zones::dir + "/slim/Test/London");
    std::string no_rule = slim.substr(0, layout(slim).footer) + "\n\n";
    const tzif_result r = parse_tzif(no_rule);
    ASSERT_TRUE(r.ok()) << tzif_problem_text(r.problem);
    EXPECT_FALSE(r.zone.rule.has_value());
    // A change takes effect at its own instant, so asking at the last change gives the type that
    // must then hold for good, here checked in 2300.
    const tz_offset last = r.zone.at_utc(r.zone.change_times.back());
    EXPECT_EQ(r.zone.at_utc(at(2300, 1, 1)).utc_offset, last.utc_offset);
}

// ---- reading from the folder -----------------------------------------------------------

class zone_folder_test : public ::testing::Test {
protected:
    // Each test gets a fresh folder of its own, so the odd files that one test makes cannot be
    // seen by another.
    temp_dir dir;
    std::string folder;
    // Copies one of the zones compiled by the global environment, whose SetUp has run by the time
    // this is called.
    void SetUp() override {
        folder = dir.file("zoneinfo");
        fs::create_directories(folder + "/Test");
        fs::copy_file(small_zones::dir + "/fat/Test/London", folder + "/Test/London");
    }
};

TEST_F(zone_folder_test, only_a_regular_file_is_read) {
    // Opening a FIFO for reading normally waits for a writer, and none exists here, so a reader
    // that opened it in the plain way would hang the test.
    ASSERT_EQ(::mkfifo((folder + "/Test/Fifo").c_str(), 0644), 0);
    // This device yields bytes without end. The name itself is that of an ordinary link, so the
    // refusal must rest on what the link leads to.
    fs::create_symlink("/dev/zero", folder + "/Test/Zero");
    fs::create_symlink("/dev/null", folder + "/Test/Null");
    // The target is relative to the link's own folder, so it leads to Test/London. Links as such
    // are allowed as long as they end at a regular file.
    fs::create_symlink("London", folder + "/Test/Link");
    std::string huge = read_bytes(folder + "/Test/London");
    // One byte over the limit, the smallest size that must be refused. The padding follows a good
    // file, yet the size is what gets reported.
    huge.resize(longest_zone_file + 1, '\n');
    write_bytes(folder + "/Test/Huge", huge);

    EXPECT_TRUE(read_tzif_zone(folder, "Test/London").ok());
    EXPECT_TRUE(read_tzif_zone(folder, "Test/Link").ok()); // zoneinfo links its aliases
    EXPECT_EQ(read_tzif_zone(folder, "Test/Fifo").problem, tzif_problem::not_regular); // and does not wait
    EXPECT_EQ(read_tzif_zone(folder, "Test/Zero").problem, tzif_problem::not_regular);
    EXPECT_EQ(read_tzif_zone(folder, "Test/Null").problem, tzif_problem::not_regular);
    // A folder exists under this name but is not a regular file, so it is told apart from a
    // missing zone.
    EXPECT_EQ(read_tzif_zone(folder, "Test").problem, tzif_problem::not_regular);
    EXPECT_EQ(read_tzif_zone(folder, "Test/Huge").problem, tzif_problem::too_large);
    EXPECT_EQ(read_tzif_zone(folder, "Test/Missing").problem, tzif_problem::not_found);
    // Test/London is a file and not a folder, so nothing can lie beneath it. That counts as not
    // found, the same as a name that does not exist.
    EXPECT_EQ(read_tzif_zone(folder, "Test/London/Deeper").problem, tzif_problem::not_found);
    // A folder given with a closing slash works too, so callers need not trim it.
    EXPECT_EQ(read_tzif_zone(folder + "/", "Test/London").problem, tzif_problem::none);
}

class zone_name_test : public ::testing::TestWithParam<const char*> {};

// A good zone file sits just outside the folder: no name may reach it.
TEST_P(zone_name_test, that_could_leave_the_folder_is_refused) {
    // The copies below put a good zone where a bad name would lead, so a refusal cannot be
    // mistaken for a file that happens to be missing.
    temp_dir dir;
    const std::string folder = dir.file("zoneinfo");
    fs::create_directories(folder + "/Europe");
    // Lies beside the folder, exactly where "../Outside" and "Europe/../../Outside" would lead if
    // they were followed.
    fs::copy_file(small_zones::dir + "/fat/Test/London", dir.file("Outside"));
    // Makes names such as "Europe//London" and "./Europe/London" lead to a real file. They stay
    // inside the folder and are refused all the same, since a name must have its one plain form.
    fs::copy_file(small_zones::dir + "/fat/Test/London", folder + "/Europe/London");
    // Checks the rule by itself and then through the reader, which shows that read_tzif_zone
    // applies it too.
    EXPECT_FALSE(is_zone_name(GetParam()));
    EXPECT_EQ(read_tzif_zone(folder, GetParam()).problem, tzif_problem::bad_name);
}

// Covers empty names, empty parts, parts made of dots, absolute paths, a closing slash, and
// characters such as a backslash, a blank, a newline, bytes beyond ASCII, a tilde and a star.
INSTANTIATE_TEST_SUITE_P(names, zone_name_test,
                         ::testing::Values("", "../Outside", "Europe/../../Outside", "/etc/localtime",
                                           "Europe/", "Europe//London", "./Europe/London", "Europe/./London",
                                           "Europe\\London", "Europe/London\n", "Europe/Lon don",
                                           "Europe/London\xc3\xa9", "~/Outside", "Europe/London*"));

// The other side of the rule: names may have one, two or three parts and may hold digits, plus and
// minus signs and underscores, so a tighter check would lose real zones.
TEST(zone_names, real_names_are_accepted) {
    for (const char* name : {"Europe/London", "America/Argentina/Buenos_Aires", "Etc/GMT+5", "Etc/GMT-14",
                             "America/Port-au-Prince", "UTC", "EST5EDT", "posixrules"})
        EXPECT_TRUE(is_zone_name(name)) << name;
}

// ---- the system's own zoneinfo ---------------------------------------------------------

// Every compiled file the system ships is accepted: the checks refuse damage,
// never a real zone.
TEST(system_zoneinfo, accepts_every_file_it_holds) {
    // Counted so that the test cannot pass by finding nothing to check.
    std::size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(system_zoneinfo)) {
        // This follows links, so an alias that links to a zone file is checked as well as the file
        // itself.
        if (!e.is_regular_file())
            continue;
        const std::string bytes = read_bytes(e.path().string());
        // compare stops at the end of a shorter string, so an empty file or one of two bytes is
        // passed over without reading past its end.
        if (bytes.compare(0, 4, "TZif") != 0)
            continue; // the folder's text tables
        ++files;
        const tzif_result r = parse_tzif(bytes);
        EXPECT_TRUE(r.ok()) << e.path() << ": " << tzif_problem_text(r.problem);
        EXPECT_EQ(fuzz::check_tzif_file(bytes), "") << e.path(); // the fuzz target's properties hold too
        // The path below the folder is the zone's name, as in Europe/London. Reading by that name
        // also puts each real name through the name check.
        const std::string name = fs::relative(e.path(), system_zoneinfo).string();
        EXPECT_EQ(read_tzif_zone(system_zoneinfo, name).problem, tzif_problem::none) << name;
    }
    EXPECT_GT(files, 300u) << "the system's zoneinfo (Debian package tzdata) is needed";
}

class system_instant_test : public ::testing::TestWithParam<instant_case> {};

// The same check as for the small zones, but on files this project did not compile, so there is
// one form to read, whichever the system ships.
TEST_P(system_instant_test, reads_as_the_tz_rules_say) {
    const instant_case& c = GetParam();
    const tz_offset got = read_ok(system_zoneinfo, c.zone).at_utc(c.utc);
    EXPECT_EQ(got.utc_offset, c.offset);
    EXPECT_EQ(got.dst, c.dst);
}

// The years around 2040 reach past the changes that even a fat file writes out, so they test the
// rule. Dublin in 1970 has an offset of one hour all year and yet is not in summer time, which
// shows that the flag cannot be guessed from the offset. Casablanca keeps one hour for most of the
// year and drops to 0 in Ramadan, and there the higher offset is the one that counts as summer
// time.
INSTANTIATE_TEST_SUITE_P(
    zones, system_instant_test,
    ::testing::Values(
        instant_case{"london_15_january", "Europe/London", at(2027, 1, 15, 12), 0, false},
        instant_case{"london_2040_summer", "Europe/London", at(2040, 7, 1), hours(1), true},
        instant_case{"london_2040_last_sunday_of_october", "Europe/London", at(2040, 10, 28, 1), 0, false},
        instant_case{"new_york_2040_summer", "America/New_York", at(2040, 7, 1), -hours(4), true},
        instant_case{"new_york_2026_spring_change", "America/New_York", at(2026, 3, 8, 7), -hours(4), true},
        instant_case{"lord_howe_2040_summer", "Australia/Lord_Howe", at(2040, 1, 15), hours(11), true},
        instant_case{"lord_howe_2040_winter", "Australia/Lord_Howe", at(2040, 7, 1), hours(10, 30), false},
        instant_case{"sydney_2040_january", "Australia/Sydney", at(2040, 1, 15), hours(11), true},
        instant_case{"sydney_2040_july", "Australia/Sydney", at(2040, 7, 1), hours(10), false},
        instant_case{"santiago_2040_january", "America/Santiago", at(2040, 1, 15), -hours(3), true},
        instant_case{"jerusalem_2040_friday", "Asia/Jerusalem", at(2040, 3, 23, 0), hours(3), true},
        instant_case{"nuuk_2040_summer", "America/Nuuk", at(2040, 7, 1), -hours(1), true},
        instant_case{"kathmandu", "Asia/Kathmandu", at(2040, 7, 1), hours(5, 45), false},
        // A negative saving reads the rearguard way: the higher offset is the summer time.
        instant_case{"dublin_january", "Europe/Dublin", at(2027, 1, 15, 12), 0, false},
        instant_case{"dublin_july", "Europe/Dublin", at(2027, 7, 15, 12), hours(1), true},
        instant_case{"dublin_2040_january_by_the_rule", "Europe/Dublin", at(2040, 1, 15, 12), 0, false},
        instant_case{"dublin_2040_july_by_the_rule", "Europe/Dublin", at(2040, 7, 15, 12), hours(1), true},
        instant_case{"dublin_1970_all_year_standard", "Europe/Dublin", at(1970, 1, 15, 12), hours(1), false},
        instant_case{"casablanca_january", "Africa/Casablanca", at(2026, 1, 15, 12), hours(1), true},
        instant_case{"casablanca_ramadan", "Africa/Casablanca", at(2026, 3, 1, 12), 0, false},
        instant_case{"casablanca_july", "Africa/Casablanca", at(2026, 7, 15, 12), hours(1), true},
        instant_case{"windhoek_after_its_saving_ended", "Africa/Windhoek", at(2027, 7, 15, 12), hours(2),
                     false}),
    [](const auto& row) { return std::string(row.param.name); });

// Repeats the small zone's gap on the system's file, and also checks that the offset after the gap
// is marked as summer time, which the table of local times does not compare.
TEST(system_zoneinfo, new_york_0230_on_the_spring_day_is_skipped) {
    const tz_local r = read_ok(system_zoneinfo, "America/New_York").at_local(at(2026, 3, 8, 2, 30));
    EXPECT_EQ(r.what, tz_local::kind::skipped);
    EXPECT_EQ(r.first.utc_offset, -hours(5));
    EXPECT_EQ(r.second.utc_offset, -hours(4));
    EXPECT_TRUE(r.second.dst);
}

// The system's own source compiled slim reads as its fat files at every
// change they write out and through the years of their rules.
TEST(system_zoneinfo, slim_files_of_its_own_source_agree_with_it) {
    const std::string source = std::string(system_zoneinfo) + "/tzdata.zi";
    // Some systems install the compiled zones without this text source. There is then nothing to
    // compare, so the test is skipped and not failed.
    if (!fs::exists(source))
        GTEST_SKIP() << source << " is missing";
    temp_dir dir;
    // The next steps walk the folder made here, so the test stops if the source does not compile.
    ASSERT_TRUE(testing::compile_zones(source, dir.file("slim"), "slim"));
    std::size_t compared = 0;
    // Walks the newly compiled files and looks each one up in the system's folder, which may hold
    // other files that the source does not produce.
    for (const auto& e : fs::recursive_directory_iterator(dir.file("slim"))) {
        if (!e.is_regular_file())
            continue;
        const std::string name = fs::relative(e.path(), dir.file("slim")).string();
        const tzif_result fat = read_tzif_zone(system_zoneinfo, name);
        // Passing over a missing zone is no loss of strength as long as the count at the end stays
        // high.
        if (!fat.ok())
            continue; // a zone this system's files lack
        const tzif_zone slim = read_ok(dir.file("slim"), name);
        // Past 2037 zic's slim form keeps only what the rule says, also for
        // the few zones (Gaza, Casablanca) whose predicted changes no rule
        // describes: compare those years only where the fat file stops too.
        const std::int64_t end_of_2037 = at(2038, 1, 1);
        std::vector<std::int64_t> instants;
        for (std::int64_t t : fat.zone.change_times) {
            // Keeps to the years both forms describe in full. The second before a change and the
            // change itself are enough to show that it falls at the same instant in both.
            if (t > at(1970, 1, 1) && t < end_of_2037)
                instants.insert(instants.end(), {t - 1, t});
        }
        if (fat.zone.change_times.empty() || fat.zone.change_times.back() < end_of_2037) {
            // Goes through the years in which the slim form relies on its rule and on to 2060,
            // where the other file has to use its rule too. The odd step, 5 days, 3 hours and 7
            // seconds, shifts both the weekday and the time of day; it gives about 2,100 instants
            // for each zone.
            for (std::int64_t t = at(2030, 1, 1); t < at(2060, 1, 1); t += 5 * 86400 + 3 * 3600 + 7)
                instants.push_back(t);
        }
        for (std::int64_t t : instants) {
            // Stops at the first difference and names the zone and the instant, which is enough to
            // look the change up by hand.
            ASSERT_EQ(slim.at_utc(t).utc_offset, fat.zone.at_utc(t).utc_offset) << name << " at " << t;
            ASSERT_EQ(slim.at_utc(t).dst, fat.zone.at_utc(t).dst) << name << " at " << t;
        }
        ++compared;
    }
    // If most names failed to match or to read, the loop would pass over them quietly, and this
    // count is what would notice.
    EXPECT_GT(compared, 300u);
}

} // namespace
} // namespace horavia
