#pragma once
// What the tz database says of its zones besides their offsets: where each
// zone is (zone1970.tab, zone.tab), which old names stand for which current
// ones (the links of tzdata.zi), and which zone a bare copy of a zone file is.
// A new user's home city is found with them; nothing else reads them.
//
// The files are read from the zoneinfo folder given; a missing or unreadable
// one gives nothing. Nothing here throws.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "timecalc/tz_source.h"

namespace horavia {

struct zone_place {
    std::string zone;      // "Pacific/Chatham"
    std::string countries; // ISO 3166 codes, as the table writes them: "NZ", "CA,BS"
    double lat = 0.0;      // degrees, north positive
    double lon = 0.0;      // degrees, east positive
};

// The zones of zone1970.tab, then those only zone.tab lists.
std::vector<zone_place> read_zone_places(const std::string& folder);

// The place of `zone`, or nothing.
std::optional<zone_place> place_of_zone(const std::vector<zone_place>& places, const std::string& zone);

// The links of tzdata.zi: the current name of a zone the database knows by
// an old one ("Europe/Kiev" is "Europe/Kyiv", "US/Eastern"
// "America/New_York").
class zone_links {
public:
    static zone_links read(const std::string& folder);
    // A name that is no link comes back as it is.
    std::string current(const std::string& name) const;

private:
    std::map<std::string, std::string, std::less<>> target_;
};

// The zone of `places` whose file in `folder` holds exactly `bytes` (a zone
// file copied to /etc/localtime without its name), "" for none.
std::string zone_with_bytes(const std::string& folder, const std::vector<zone_place>& places,
                            const std::string& bytes);

// The offset a zone keeps at an instant (seconds since 1970 UTC).
using zone_offset_at = std::function<tz_offset(std::int64_t utc_seconds)>;

// Whether two zones keep the same offsets, and change them at the same
// instants, from `from` on for the two years after it (looked at every
// quarter of an hour around each change of either, and every three hours
// between).
bool same_rules(const zone_offset_at& a, const zone_offset_at& b, std::int64_t from);

} // namespace horavia
