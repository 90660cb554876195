// Every input the fuzz targets start from, and every one that ever broke a
// property, run through the same property checks in each build.

#include "fuzz/properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "support/file_bytes.h"

namespace horavia {
namespace {

namespace fs = std::filesystem;

struct kept_input {
    std::string check;
    std::string path;
};

using check_fn = std::function<std::string(const std::string&)>;

// A name with no branch of its own falls to the last return, which serves "city_search". A new
// check needs a branch here as well as its folder name in all_inputs().
check_fn check_named(const std::string& name) {
    if (name == "city_file")
        return fuzz::check_city_file;
    if (name == "country_file")
        return fuzz::check_country_file;
    if (name == "zone_file")
        return fuzz::check_zone_file;
    if (name == "settings_write")
        return fuzz::check_settings_write;
    if (name == "tzif_file")
        return fuzz::check_tzif_file;
    if (name == "catalogue_file")
        return fuzz::check_catalogue_file;
    return fuzz::check_city_search;
}

void add_files(std::vector<kept_input>& inputs, const std::string& check, const fs::path& dir,
               const std::string& only_named = "") {
    // A missing folder adds no rows. The iterator below would throw on one.
    if (!fs::is_directory(dir))
        return;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        // The whole last part of the path is compared, so "city.dat" matches at any depth but
        // "old_city.dat" does not.
        if (e.is_regular_file() && (only_named.empty() || e.path().filename() == only_named))
            inputs.push_back({check, e.path().string()});
    }
}

std::vector<kept_input> all_inputs() {
    const fs::path data = HORAVIA_TEST_DATA_DIR;
    const fs::path shipped = HORAVIA_SHIPPED_DIR;
    std::vector<kept_input> inputs;
    for (const auto& [check, file] : std::vector<std::pair<std::string, std::string>>{
             {"city_file", "city.dat"}, {"country_file", "country.dat"}, {"zone_file", "zones.dat"}}) {
        inputs.push_back({check, (shipped / file).string()});
        add_files(inputs, check, data, file);
    }
    for (const char* check : {"city_file", "country_file", "zone_file", "settings_write", "city_search",
                              "tzif_file", "catalogue_file"}) {
        // The folder name is the check's name: a file in "seeds/tzif_file" goes to the check for
        // "tzif_file".
        add_files(inputs, check, fs::path(HORAVIA_FUZZ_DIR) / "seeds" / check);
        add_files(inputs, check, data / "fuzz" / check);
    }
    // Directory order is unspecified. Sorting keeps each row's index, and so its test name, the
    // same between runs on the same files.
    std::sort(inputs.begin(), inputs.end(), [](const kept_input& a, const kept_input& b) {
        return std::tie(a.check, a.path) < std::tie(b.check, b.path);
    });
    return inputs;
}

class fuzz_input_test : public ::testing::TestWithParam<kept_input> {};

TEST_P(fuzz_input_test, keeps_every_property) {
    // A check answers with an empty string when its properties hold; other text shows up in the
    // failure along with the path.
    EXPECT_EQ(check_named(GetParam().check)(testing::read_bytes(GetParam().path)), "") << GetParam().path;
}

std::string row_name(const ::testing::TestParamInfo<kept_input>& info) {
    // Test names allow no slashes or dots, so the index stands in for the path, as in
    // "city_file_0".
    std::string name = info.param.check + "_" + std::to_string(info.index);
    return name;
}

INSTANTIATE_TEST_SUITE_P(kept, fuzz_input_test, ::testing::ValuesIn(all_inputs()), row_name);

} // namespace
} // namespace horavia
