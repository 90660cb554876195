// The startup notification's texts: the message that ends a launch, and the
// launch's time read from its id.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/startup_notification.h"

namespace horavia {
namespace {

struct message_case {
    const char* name;
    std::string id;
    std::string message;
};

class remove_message : public ::testing::TestWithParam<message_case> {};

TEST_P(remove_message, quotes_only_what_needs_it) {
    EXPECT_EQ(startup_remove_message(GetParam().id), GetParam().message);
}

// The launcher's id, made of letters, digits, hyphens and underscores, goes out bare, while the
// other two need double quotes around them. Inside the quotes a quote or a backslash gets a
// backslash in front, so a"b\c is sent as a\"b\\c.
INSTANTIATE_TEST_SUITE_P(
    ids, remove_message,
    ::testing::Values(message_case{"launcher_id", "gnome-shell-1234-host-horavia-1_TIME5678",
                                   "remove: ID=gnome-shell-1234-host-horavia-1_TIME5678"},
                      message_case{"blank", "my id", "remove: ID=\"my id\""},
                      message_case{"quote_and_backslash", "a\"b\\c", "remove: ID=\"a\\\"b\\\\c\""}),
    [](const auto& row) { return std::string(row.param.name); });

struct time_case {
    const char* name;
    std::string id;
    // Empty means that the id gives no time, which keeps that case apart from a launch time of 0.
    std::optional<std::uint32_t> time;
};

class launch_time : public ::testing::TestWithParam<time_case> {};

TEST_P(launch_time, comes_from_the_ids_ending) {
    EXPECT_EQ(startup_launch_time(GetParam().id), GetParam().time);
}

// The digits after the last _TIME must run to the end of the id and fit in 32 bits. 4294967295 is
// the largest such value; one more gives no time instead of wrapping to 0, and 12ab gives none
// instead of 12.
INSTANTIATE_TEST_SUITE_P(ids, launch_time,
                         ::testing::Values(time_case{"plain", "host-horavia-1_TIME5678", 5678u},
                                           time_case{"last_mark_counts", "x_TIME1_TIME2", 2u},
                                           time_case{"largest", "x_TIME4294967295", 4294967295u},
                                           time_case{"too_large", "x_TIME4294967296", std::nullopt},
                                           time_case{"no_mark", "host-horavia-1", std::nullopt},
                                           time_case{"no_digits", "x_TIME", std::nullopt},
                                           time_case{"not_a_number", "x_TIME12ab", std::nullopt}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace horavia
