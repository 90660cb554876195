#pragma once
// The compiled zone files of a zoneinfo folder (TZif, RFC 8536, versions 1 to
// 4): checked whole before anything is read from them, then asked for the
// offset at an instant or at a time on the zone's wall clock.
//
// Instants are seconds since 1970-01-01 00:00 UTC; a local time is the same
// count read off the zone's wall clock. Offsets are seconds east of UTC.
// Leap-second records are checked for size and otherwise ignored: they move
// an answer by seconds, never by a minute the clocks show.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "timecalc/posix_tz_rule.h"
#include "timecalc/tz_source.h"

namespace horavia {

// Larger than any real zone file (the largest fat ones hold a few
// kilobytes); a bigger file is damaged, or no zone file.
inline constexpr std::size_t longest_zone_file = 256 * 1024;

// Why a zone could not be read. The texts are for a person (tzif_problem_text).
enum class tzif_problem : std::uint8_t {
    none,
    bad_name,            // not a zone name, or one that would leave the folder
    not_found,           // no such file
    unreadable,          // the file exists and cannot be read
    not_regular,         // a folder, FIFO, device or socket
    too_large,           // past longest_zone_file
    not_tzif,            // no "TZif" magic
    bad_version,         // a version byte that is none of the known ones
    cut_short,           // ends before its counts say it does
    bad_counts,          // counts that contradict each other
    no_types,            // no local time type at all
    bad_type_index,      // a change names a type past the types
    bad_type,            // an offset out of range, or a summer-time flag not 0 or 1
    bad_abbreviation,    // an abbreviation index past the abbreviations, or one not ended
    unordered_changes,   // change times not strictly ascending
    bad_footer,          // the rule at the end is not one
    bytes_after_the_end, // data past the footer
};

const char* tzif_problem_text(tzif_problem problem);

// The problem a file that could not be read at all has (read_file_at_most's error).
tzif_problem tzif_problem_of(io_error_kind kind);

struct tzif_type {
    std::int32_t utc_offset = 0; // seconds east of UTC
    bool dst = false;
    std::uint8_t abbreviation = 0; // index into tzif_zone::abbreviations
};

// A zone as its file holds it, every index checked.
class tzif_zone {
public:
    std::vector<std::int64_t> change_times; // strictly ascending
    std::vector<std::uint8_t> change_types; // one per change, each < types.size()
    std::vector<tzif_type> types;           // at least one
    std::string abbreviations;              // NUL-ended names
    std::optional<posix_tz_rule> rule;      // after the last change, for ever
    int version = 1;
    // Whether each change starts summer time as people count it (parse_tzif
    // fills it; without it a type's own flag counts). Where the database
    // marks a negative saving (Europe/Dublin's winter, Africa/Casablanca's
    // Ramadan), the lower offset carries the summer-time flag; the tz
    // project's rearguard reading, which clocks and calendars follow, counts
    // the higher offset of the pair as the saving, and so does this.
    std::vector<std::uint8_t> change_dst;
    bool rule_saving_negative = false; // the rule's summer offset is below its standard one

    // The offset in force at an instant. Before the first change, the first
    // type; after the last, the rule (or, without one, the last change's type).
    tz_offset at_utc(std::int64_t utc_seconds) const;

    // What a wall-clock time reads as: one instant, none (the clocks skipped
    // it) or two (they showed it twice), with the offsets around the change.
    tz_local at_local(std::int64_t local_seconds) const;

    // The abbreviation of the type in force at an instant ("BST", "EST").
    std::string abbreviation_at(std::int64_t utc_seconds) const;

private:
    // The instants in [from, to] at which the offset or the summer-time flag
    // may change: the file's changes and, past them, the rule's.
    std::vector<std::int64_t> changes_between(std::int64_t from, std::int64_t to) const;
};

struct tzif_result {
    tzif_problem problem = tzif_problem::none;
    tzif_zone zone; // meaningful only when problem is none
    bool ok() const { return problem == tzif_problem::none; }
};

// Checks and reads a whole file's bytes, summer time in the rearguard
// reading (tzif_zone::change_dst). Never throws for any input, never reads
// outside `bytes`.
tzif_result parse_tzif(std::string_view bytes);

// Whether `name` is a zone name that stays inside its folder: parts of
// letters, digits and "_-+." between single slashes, none of them "." or
// "..", no slash at either end, at most 128 bytes.
bool is_zone_name(std::string_view name);

// The zoneinfo folder: $TZDIR when it names a folder by an absolute path (as
// the C library honours it), else /usr/share/zoneinfo.
std::string default_zoneinfo_folder();

// Reads zone `name` from `folder` through read_file_at_most: only a regular
// file (links followed, so a link to a device is refused), opened so that a
// FIFO never blocks, at most longest_zone_file bytes. Never throws.
tzif_result read_tzif_zone(const std::string& folder, std::string_view name);

} // namespace horavia
