#include "data/city_find.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "platform/errors.h"

namespace horavia {
namespace {

struct item_case {
    const char* name;
    const char* city;
    const char* region;
    std::int32_t country_ind;
    const char* text;
    const char* matched = "";
};

class catalogue_item_text_test : public ::testing::TestWithParam<item_case> {};

TEST_P(catalogue_item_text_test, names_city_region_and_country) {
    tables t;
    t.country_names[0] = "Portugal";
    t.country_names[1] = "C\xf4te d'Ivoire";
    t.country_count = 2;
    const item_case& c = GetParam();
    catalogue_match m;
    m.name = c.city;
    m.region = c.region;
    m.country_ind = c.country_ind;
    m.matched_name = c.matched;
    EXPECT_EQ(catalogue_item_text(t, m), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    rows, catalogue_item_text_test,
    ::testing::Values(
        item_case{"with_region", "Porto", "Porto", 0, "Porto, Porto, Portugal"},
        item_case{"without_region", "Abidjan", "", 1, "Abidjan, C\u00f4te d'Ivoire"},
        item_case{"windows_1252_name", "S\xe3o Jo\xe3o", "Braga", 0, "S\u00e3o Jo\u00e3o, Braga, Portugal"},
        item_case{"country_outside_the_table", "Pristina", "Pristina", 7, "Pristina, Pristina"},
        item_case{"found_by_another_name", "Porto", "Porto", 0, "Porto (Порту), Porto, Portugal", "Порту"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(catalogue_notice, says_why_the_catalogue_cannot_help) {
    EXPECT_EQ(catalogue_notice(io_error(io_error_kind::file_not_found, "/x/cities.cat")),
              "The city catalogue \"cities.cat\" cannot be read: File not found.");
    EXPECT_EQ(catalogue_notice(catalogue_error("The city catalogue \"cities.cat\" is damaged at line 7")),
              "The city catalogue \"cities.cat\" is damaged at line 7.");
    EXPECT_EQ(catalogue_notice(std::bad_alloc()), "The city catalogue \"cities.cat\" cannot be read.");
}

} // namespace
} // namespace horavia
