// The shipped city names in each language belong to the shipped catalogue:
// every file loads against it, and each language's well-known names find the
// very city they name first, so that no file's rows have slid off its cities.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/app_state.h"
#include "data/city_catalogue.h"
#include "data/city_find.h"
#include "data/city_names.h"
#include "platform/text_codec.h"
#include "platform/translation.h"

namespace horavia {
namespace {

app_state shipped_state() {
    app_state state;
    state.app_dir = std::string(HORAVIA_SHIPPED_DIR) + "/";
    return state;
}

const city_catalogue& shipped_catalogue() {
    static const city_catalogue cat = city_catalogue::load(catalogue_file_path(shipped_state()));
    return cat;
}

TEST(shipped_city_names, every_language_has_names_for_the_shipped_catalogue) {
    for (const std::string_view language : shipped_languages) {
        SCOPED_TRACE(std::string(language));
        lazy_city_names lazy;
        const city_names& names = lazy.get(city_names_file_path(shipped_state(), language),
                                           static_cast<std::size_t>(shipped_catalogue().size()));
        EXPECT_EQ(names.language(), language);
        EXPECT_GT(names.size(), 500u);
    }
}

struct named_case {
    const char* name;
    const char* language;
    std::string typed;  // UTF-8
    std::string city;   // the catalogue's own name
    std::string stored; // what the dialog fills in (UTF-8 here)
};

class shipped_city_names_test : public ::testing::TestWithParam<named_case> {};

TEST_P(shipped_city_names_test, find_the_city_first_and_fill_in_the_name) {
    const named_case& c = GetParam();
    lazy_city_names lazy;
    const city_names& names = lazy.get(city_names_file_path(shipped_state(), c.language),
                                       static_cast<std::size_t>(shipped_catalogue().size()));
    const std::vector<found_city> found = find_cities(shipped_catalogue(), &names, c.typed);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(cp1252_to_utf8(found.front().city.name), c.city);
    EXPECT_EQ(cp1252_to_utf8(stored_city_name(found.front())), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    names, shipped_city_names_test,
    ::testing::Values(named_case{"londres_fr", "fr", "Londres", "London", "Londres"},
                      named_case{"munich_under_german", "de", "Munich", "Munich", "München"},
                      named_case{"londra_it", "it", "londra", "London", "Londra"},
                      named_case{"londres_pt_br", "pt_BR", "Londres", "London", "Londres"},
                      named_case{"muenchen_de", "de", "München", "Munich", "München"},
                      named_case{"moskau_de", "de", "Moskau", "Moscow", "Moskau"},
                      named_case{"pekin_es", "es", "Pekín", "Beijing", "Pekín"},
                      // Windows-1252 has no Japanese: "city.dat" keeps the Latin name.
                      named_case{"london_ja", "ja", "ロンドン", "London", "London"}),
    [](const ::testing::TestParamInfo<named_case>& p) { return std::string(p.param.name); });

} // namespace
} // namespace horavia
