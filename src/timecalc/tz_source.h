#pragma once
// A time-zone database as the exact daylight-saving rule asks it: a zone found
// by its IANA name ("America/New_York"), and the offset that zone keeps at an
// instant or at a time on its own wall clock.
//
// Instants are seconds since 1970-01-01 00:00 UTC. A local time is the same
// count read off the zone's wall clock (local midnight of 1970-01-01 is 0).
// Offsets are seconds east of UTC, the database's sign: local = UTC + offset,
// the opposite of a bias.
//
// Tests inject their own source or folder; the program uses the system's
// zoneinfo folder.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace horavia {

inline constexpr std::int32_t no_tz_zone = -1;

struct tz_offset {
    std::int32_t utc_offset = 0; // seconds east of UTC, summer time included
    bool dst = false;            // the database counts this offset as summer time
};

// A wall-clock time in a zone names one instant, none (the clocks skipped it
// going forwards) or two (the clocks showed it twice going back).
struct tz_local {
    enum class kind : std::uint8_t { unique, skipped, repeated };
    kind what = kind::unique;
    tz_offset first;  // unique: the offset; skipped, repeated: the one before the change
    tz_offset second; // skipped, repeated: the one after the change; unique: as first
};

class tz_source {
public:
    virtual ~tz_source() = default;

    // The zone's id for the calls below, or no_tz_zone for a name the database
    // does not know or whose data it cannot read. Never throws.
    virtual std::int32_t find_zone(std::string_view name) const = 0;
    // `zone` is an id from find_zone. Neither throws.
    virtual tz_offset at_utc(std::int32_t zone, std::int64_t utc_seconds) const = 0;
    virtual tz_local at_local(std::int32_t zone, std::int64_t local_seconds) const = 0;
    // The zone's abbreviation in force at the instant, as the database gives
    // it ("CET", "EDT", or a number such as "+03"); "" where it gives none.
    virtual std::string abbreviation_at(std::int32_t, std::int64_t) const { return {}; }
    // Why a name that find_zone refused has a file that cannot be used (it
    // is damaged, or no regular file), for a person; "" for a name the
    // database simply lacks, or one it knows.
    virtual std::string problem(std::string_view) const { return {}; }
};

// The offset that turns a wall-clock time into its instant, as RFC 5545 and
// java.time read one. A repeated time takes the earlier instant (the offset
// before the change). A skipped time moves forward by the gap: its instant is
// found with the offset before the change, which puts it just after the
// change, so it counts as summer time when the clocks went forward into it
// (02:30 on New York's spring day is 07:30 UTC, 03:30 summer time).
tz_offset offset_for_local(const tz_local& local);

// The compiled zone files of `folder`, each read and checked on its first
// question and kept for the rest of the run; nothing is fetched from
// anywhere. A damaged zone file is a zone the source does not know. Null when
// the folder is no folder. Never throws.
std::shared_ptr<const tz_source> zoneinfo_tz_source(const std::string& folder);

// The same over the system's folder (default_zoneinfo_folder in tzif_file.h:
// $TZDIR, else /usr/share/zoneinfo).
std::shared_ptr<const tz_source> system_tz_source();

} // namespace horavia
