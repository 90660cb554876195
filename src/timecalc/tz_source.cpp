#include "timecalc/tz_source.h"

#include <chrono>
#include <cstddef>
#include <exception>
#include <string>

#include <date/tz.h>

// Debian's date library reads the installed zoneinfo. A build of it that
// downloads the database instead would reach for the network at the first
// question: refuse to compile against one.
#if !USE_OS_TZDB || HAS_REMOTE_API
#error "Horavia needs the date library built to read the system's zoneinfo (USE_OS_TZDB=1, no remote API)"
#endif

namespace horavia {

namespace {

tz_offset offset_of(const date::sys_info& info) {
    return {static_cast<std::int32_t>(info.offset.count()), info.save != std::chrono::minutes{0}};
}

class system_source final : public tz_source {
public:
    explicit system_source(const date::tzdb& db) : db_(db) {}

    std::int32_t find_zone(std::string_view name) const override {
        try {
            const date::time_zone* zone = date::locate_zone(name);
            // The library reads a zone's file at its first question; asking one
            // now means a damaged file shows here, and no later call can fail.
            (void)zone->get_info(date::sys_seconds{});
            return static_cast<std::int32_t>(zone - db_.zones.data());
        } catch (const std::exception&) {
            return no_tz_zone;
        }
    }

    tz_offset at_utc(std::int32_t zone, std::int64_t utc_seconds) const override {
        if (!valid(zone))
            return {};
        return offset_of(db_.zones[static_cast<std::size_t>(zone)].get_info(
            date::sys_seconds{std::chrono::seconds{utc_seconds}}));
    }

    tz_local at_local(std::int32_t zone, std::int64_t local_seconds) const override {
        if (!valid(zone))
            return {};
        const date::local_info info = db_.zones[static_cast<std::size_t>(zone)].get_info(
            date::local_seconds{std::chrono::seconds{local_seconds}});
        tz_local result;
        result.first = offset_of(info.first);
        switch (info.result) {
        case date::local_info::unique:
            result.what = tz_local::kind::unique;
            result.second = result.first;
            break;
        case date::local_info::nonexistent:
            result.what = tz_local::kind::skipped;
            result.second = offset_of(info.second);
            break;
        case date::local_info::ambiguous:
            result.what = tz_local::kind::repeated;
            result.second = offset_of(info.second);
            break;
        }
        return result;
    }

private:
    bool valid(std::int32_t zone) const {
        return zone >= 0 && static_cast<std::size_t>(zone) < db_.zones.size();
    }

    const date::tzdb& db_;
};

} // namespace

std::shared_ptr<const tz_source> system_tz_source() {
    // The library reads the database once and keeps it for the process, so a
    // second source costs nothing; a failed read is tried again next time.
    try {
        return std::make_shared<system_source>(date::get_tzdb());
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace horavia
