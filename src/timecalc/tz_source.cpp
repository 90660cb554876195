/*
 * Answers time-zone questions from a folder of compiled zone files, keeping what it has read in
 * memory. A name goes through find_zone, which has the file read and checked and hands back a
 * small integer; the other questions take that integer and are passed on to the stored zone. The
 * const methods fill the shared containers without a lock, so callers must not ask one source from
 * several threads at once.
 */
#include "timecalc/tz_source.h"

#include <sys/stat.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "timecalc/tzif_file.h"

namespace horavia {

namespace {

// Zones are read on their first question and kept for the run: the program
// asks about a handful, never the whole folder.
class zoneinfo_source final : public tz_source {
public:
    explicit zoneinfo_source(std::string folder) : folder_(std::move(folder)) {}

    // A refused name is remembered as well, with no_tz_zone as its id, so its file is not tried
    // again and one put there later goes unnoticed by this source.
    std::int32_t find_zone(std::string_view name) const override {
        const std::string key(name);
        if (const auto found = ids_.find(key); found != ids_.end())
            return found->second;
        tzif_result read = read_tzif_zone(folder_, name);
        std::int32_t id = no_tz_zone;
        if (read.ok()) {
            // The id is the index the zone is about to take, so it is read before push_back: the
            // first zone gets 0.
            id = static_cast<std::int32_t>(zones_.size());
            zones_.push_back(std::move(read.zone));
        }
        ids_.emplace(key, id);
        problems_.emplace(key, read.problem);
        return id;
    }

    tz_offset at_utc(std::int32_t zone, std::int64_t utc_seconds) const override {
        if (!valid(zone))
            return {};
        return zones_[static_cast<std::size_t>(zone)].at_utc(utc_seconds);
    }

    tz_local at_local(std::int32_t zone, std::int64_t local_seconds) const override {
        if (!valid(zone))
            return {};
        return zones_[static_cast<std::size_t>(zone)].at_local(local_seconds);
    }

    std::string abbreviation_at(std::int32_t zone, std::int64_t utc_seconds) const override {
        if (!valid(zone))
            return {};
        return zones_[static_cast<std::size_t>(zone)].abbreviation_at(utc_seconds);
    }

    std::string problem(std::string_view name) const override {
        const auto found = problems_.find(std::string(name));
        // Only names already put to find_zone have an entry here; any other gives "".
        if (found == problems_.end() || found->second == tzif_problem::none ||
            found->second == tzif_problem::not_found || found->second == tzif_problem::bad_name)
            return {};
        return tzif_problem_text(found->second);
    }

private:
    // Ids are indexes into zones_, so no_tz_zone (-1) fails here and the caller returns an empty
    // answer: offset 0 and no summer time, or "".
    bool valid(std::int32_t zone) const {
        return zone >= 0 && static_cast<std::size_t>(zone) < zones_.size();
    }

    std::string folder_;
    // Filled by the const questions: a cache, not a change anyone sees.
    mutable std::vector<tzif_zone> zones_;
    mutable std::map<std::string, std::int32_t, std::less<>> ids_;
    mutable std::map<std::string, tzif_problem, std::less<>> problems_;
};

} // namespace

tz_offset offset_for_local(const tz_local& local) {
    // For a jump from {3600, false} to {7200, true} this gives {3600, true}: 02:30 becomes 01:30
    // UTC, which the clocks show as 03:30.
    if (local.what == tz_local::kind::skipped)
        return {local.first.utc_offset, local.second.dst};
    return local.first;
}

std::shared_ptr<const tz_source> zoneinfo_tz_source(const std::string& folder) {
    struct stat info {};
    // stat follows links, so a link to a folder passes.
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return nullptr;
    return std::make_shared<zoneinfo_source>(folder);
}

std::shared_ptr<const tz_source> system_tz_source() {
    return zoneinfo_tz_source(default_zoneinfo_folder());
}

} // namespace horavia
