/*
 * Pins what a user sees when looking a city up: the text of a result, the order of the results,
 * the name a chosen city is stored under, and the sentence shown when the catalogue fails. The
 * find tests parse a small catalogue and a French names file from memory and pass both to
 * find_cities, whose results one helper flattens to strings. The names file points at cities by
 * catalogue row, so both fixtures have to change together.
 */
#include "data/city_find.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"

namespace horavia {
namespace {

// The last two strings have defaults, so a row that tests neither can stop after text. City is
// Windows-1252, like the country names in the tables; matched, local and text are UTF-8.
struct item_case {
    const char* name;
    const char* city;
    const char* region;
    std::int32_t country_ind;
    const char* text;
    const char* matched = "";
    const char* local = "";
};

class catalogue_item_text_test : public ::testing::TestWithParam<item_case> {};

TEST_P(catalogue_item_text_test, names_city_region_and_country) {
    tables t;
    t.country_names[0] = "Portugal";
    t.country_names[1] = "C\xf4te d'Ivoire";
    // Index 7 in the cases lies past these two countries; the text then ends after the region,
    // without a trailing comma.
    t.country_count = 2;
    const item_case& c = GetParam();
    catalogue_match m;
    m.name = c.city;
    m.region = c.region;
    m.country_ind = c.country_ind;
    m.matched_name = c.matched;
    // Local comes before matched in the brackets, as in "Lisbon (Lissabon / Лиссабон)". The same
    // word in both is printed once, and with neither the brackets go too.
    EXPECT_EQ(catalogue_item_text(t, m, c.local), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    rows, catalogue_item_text_test,
    ::testing::Values(
        item_case{"with_region", "Porto", "Porto", 0, "Porto, Porto, Portugal"},
        item_case{"without_region", "Abidjan", "", 1, "Abidjan, C\u00f4te d'Ivoire"},
        item_case{"windows_1252_name", "S\xe3o Jo\xe3o", "Braga", 0, "S\u00e3o Jo\u00e3o, Braga, Portugal"},
        item_case{"country_outside_the_table", "Pristina", "Pristina", 7, "Pristina, Pristina"},
        item_case{"found_by_another_name", "Porto", "Porto", 0, "Porto (Порту), Porto, Portugal", "Порту"},
        item_case{"with_its_local_name", "Lisbon", "Lisboa", 0, "Lisbon (Lisboa), Lisboa, Portugal", "",
                  "Lisboa"},
        item_case{"local_name_and_another", "Lisbon", "", 0, "Lisbon (Lissabon / Лиссабон), Portugal",
                  "Лиссабон", "Lissabon"},
        item_case{"found_by_its_local_name_shown_once", "Lisbon", "", 0, "Lisbon (Lissabon), Portugal",
                  "Lissabon", "Lissabon"}),
    [](const auto& row) { return std::string(row.param.name); });

// Rows largest first, as the generator writes them: each in region 0, country 7, zone row 3, tz zone 0.
std::string catalogue_of(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string text = "Horavia cities 2\n1\nBayern\n1\nEurope/Berlin\n" + std::to_string(rows.size()) + "\n";
    // Falling by one a row means no two cities tie, so the order within a rank is certain: London
    // 10000000, Moscow 9999999.
    long long population = 10000000;
    for (const auto& [name, other_names] : rows)
        text += name + "\t0\t7\t3\t0\t" + std::to_string(population--) + "\t10\t20\t" + other_names + "\n";
    return text;
}

const city_catalogue& sample_catalogue() {
    // Parsed on first use, then shared. Rows count from 0 in this order, so a city inserted before
    // Munich would shift the rows sample_names points at.
    static const city_catalogue cat = city_catalogue::parse(catalogue_of({{"London", ""},
                                                                          {"Moscow", "Moskva,Москва"},
                                                                          {"Munich", ""},
                                                                          {"Munchenstein", ""},
                                                                          {"Londrina", ""},
                                                                          {"Oberlondres", ""}}));
    return cat;
}

const city_names& sample_names() {
    // The 6 is the row count of sample_catalogue and the 3 the number of names; rows 3 to 5 have
    // no French name.
    static const city_names names = city_names::parse(
        "Horavia city names 1\nfr\n6\n3\n0\tLondres\n1\tMoscou\n2\tMünchen\n", "cities.fr.names");
    return names;
}

// Gives each result as "name = local / matched" without the empty parts, so one comparison checks
// order and spellings together.
std::vector<std::string> found_texts(const city_names* names, const std::string& typed,
                                     std::size_t limit = 20) {
    std::vector<std::string> texts;
    for (const found_city& f : find_cities(sample_catalogue(), names, typed, limit))
        texts.push_back(f.city.name + (f.local_name.empty() ? "" : " = " + f.local_name) +
                        (f.city.matched_name.empty() ? "" : " / " + f.city.matched_name));
    return texts;
}

struct local_find_case {
    const char* name;
    std::string typed;
    std::size_t limit;
    std::vector<std::string> found;
};

class find_cities_test : public ::testing::TestWithParam<local_find_case> {};

TEST_P(find_cities_test, finds_both_spellings_ranked_together) {
    EXPECT_EQ(found_texts(&sample_names(), GetParam().typed, GetParam().limit), GetParam().found);
}

// For "Londres" London matches whole by its French name and Oberlondres only inside its own, so
// London leads. For "lond" London and Londrina both match at the start and go by population, with
// the inner match in Oberlondres last.
INSTANTIATE_TEST_SUITE_P(
    cases, find_cities_test,
    ::testing::Values(
        local_find_case{"by_its_local_name", "Londres", 20, {"London = Londres", "Oberlondres"}},
        local_find_case{"by_its_own_name_with_the_local_one_beside", "london", 20, {"London = Londres"}},
        // München is whole, so Munich comes before the larger Munchenstein's mere start.
        local_find_case{
            "a_better_rank_by_the_local_name", "munchen", 20, {"Munich = München", "Munchenstein"}},
        local_find_case{
            "largest_first_within_a_rank", "lond", 20, {"London = Londres", "Londrina", "Oberlondres"}},
        local_find_case{"the_limit_over_both", "lond", 1, {"London = Londres"}},
        // A city the catalogue's limit left out comes back by its local name.
        local_find_case{"beyond_the_catalogues_limit", "Londres", 1, {"London = Londres"}},
        local_find_case{"another_name_still_carried", "Москва", 20, {"Moscow = Moscou / Москва"}},
        local_find_case{"too_short", "l", 20, {}}),
    [](const ::testing::TestParamInfo<local_find_case>& p) { return std::string(p.param.name); });

// Under English no names are loaded: the catalogue's own find, unchanged.
TEST(find_cities, without_names_is_the_catalogues_find) {
    EXPECT_EQ(found_texts(nullptr, "lond"), (std::vector<std::string>{"London", "Londrina", "Oberlondres"}));
    EXPECT_EQ(found_texts(nullptr, "Londres"), (std::vector<std::string>{"Oberlondres"}));
}

// GeoNames gives the City of London London's population and the other name
// "London"; London itself comes first whichever the catalogue lists first,
// with or without local names.
TEST(find_cities, own_name_before_another_at_equal_population) {
    // Both cities have the population 7556900 and the City of London stands first in the file, so
    // neither size nor file order can put London ahead; the preference for a city's own name does.
    // Londonderry only starts with the text and comes last.
    const city_catalogue cat = city_catalogue::parse("Horavia cities 2\n1\nEngland\n1\nEurope/London\n3\n"
                                                     "City of London\t0\t7\t3\t0\t7556900\t10\t20\tLondon\n"
                                                     "London\t0\t7\t3\t0\t7556900\t11\t20\tLondres\n"
                                                     "Londonderry\t0\t7\t3\t0\t83000\t12\t20\t\n");
    const city_names names =
        city_names::parse("Horavia city names 1\nfr\n3\n1\n1\tLondres\n", "cities.fr.names");
    // The cast gives both elements the same type; with a bare nullptr beside a pointer the type of
    // the braced list could not be deduced.
    for (const city_names* n : {static_cast<const city_names*>(nullptr), &names}) {
        std::vector<std::string> found;
        for (const found_city& f : find_cities(cat, n, "london"))
            found.push_back(f.city.name);
        EXPECT_EQ(found, (std::vector<std::string>{"London", "City of London", "Londonderry"}));
    }
}

TEST(stored_city_name, the_local_name_where_windows_1252_holds_it) {
    found_city f;
    f.city.name = "Munich";
    EXPECT_EQ(stored_city_name(f), "Munich");
    f.local_name = "München";
    // The result is Windows-1252: the two UTF-8 bytes of ü become the single byte FC.
    EXPECT_EQ(stored_city_name(f), "M\xFCnchen");
    f.city.name = "Tokyo";
    f.local_name = "東京都";
    // Windows-1252 has none of these characters, so the catalogue's name is used whole instead of
    // a partly converted local one.
    EXPECT_EQ(stored_city_name(f), "Tokyo");
}

TEST(catalogue_notice, says_why_the_catalogue_cannot_help) {
    // A file error is worded from the file name without its folder, plus the reason for its kind.
    // A catalogue_error brings its own wording and just gains the full stop, and bad_alloc gets
    // the sentence without a reason.
    EXPECT_EQ(catalogue_notice(io_error(io_error_kind::file_not_found, "/x/cities.cat")),
              "The city catalogue \"cities.cat\" cannot be read: File not found.");
    EXPECT_EQ(catalogue_notice(catalogue_error("The city catalogue \"cities.cat\" is damaged at line 7")),
              "The city catalogue \"cities.cat\" is damaged at line 7.");
    EXPECT_EQ(catalogue_notice(std::bad_alloc()), "The city catalogue \"cities.cat\" cannot be read.");
}

} // namespace
} // namespace horavia
