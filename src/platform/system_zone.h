#pragma once
// The name of the system's time zone ("America/New_York"), as the C library
// finds it: the TZ variable, else the target of the /etc/localtime link, else
// the first line of /etc/timezone. The places are passed in so that tests
// give their own.

#include <optional>
#include <string>

namespace horavia {

struct system_zone_places {
    std::optional<std::string> tz_variable;        // TZ as set; none when unset
    std::string localtime_link = "/etc/localtime"; // a link into the zoneinfo folder
    std::string timezone_file = "/etc/timezone";   // one zone name on its first line
};

// The places of the running process (TZ from its environment).
system_zone_places process_zone_places();

// The zone name, "" when none of the places names one. TZ may carry a
// leading ':' or a path into a zoneinfo folder; a TZ that is empty names
// UTC, as the C library reads it. A TZ that is a rule rather than a name
// ("EST5EDT" is both) is returned as it stands. Never throws.
std::string system_zone_name(const system_zone_places& places);

} // namespace horavia
