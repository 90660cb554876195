#pragma once
// Fake services for tests: a settable clock and tick count, a fixed locale and
// a message service that records what it was asked and answers from a queue.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace horavia::testing {

class fake_clock final : public clock_service {
public:
    local_time time{2025, 6, 15, 9, 0, 0};
    std::string zone; // the system's zone name; "" none
    local_time now() const override { return time; }
    std::string zone_name() const override { return zone; }
};

class fake_ticks final : public tick_service {
public:
    std::uint64_t ms = 0;
    std::uint64_t tick_ms() const override { return ms; }
};

class fake_locale final : public locale_service {
public:
    bool hrs24 = false;
    std::vector<std::string> months; // other short month names, January first; empty: English
    std::string long_day_name(int weekday) const override {
        static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
        return (weekday >= 1 && weekday <= 7) ? names[weekday - 1] : "";
    }
    std::string short_day_name(int weekday) const override {
        static const char* const names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        return (weekday >= 1 && weekday <= 7) ? names[weekday - 1] : "";
    }
    std::string short_month_name(int month) const override {
        if (!months.empty())
            return (month >= 1 && month <= static_cast<int>(months.size())) ? months[month - 1] : "";
        static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        return (month >= 1 && month <= 12) ? names[month - 1] : "";
    }
    bool uses_24_hour() const override { return hrs24; }
};

class fake_messages final : public message_service {
public:
    struct entry {
        std::string what; // "message", "error", "warning", "information"
        std::string text;
    };
    std::vector<entry> shown;
    std::deque<dialog_answer> answers; // answers to ask(); the default button when empty

    void show_message(const std::string& text) override { shown.push_back({"message", text}); }
    // Runs after an error is recorded, as a real box would have been shown then.
    std::function<void()> on_error;

    void show_error(const std::string& text) override {
        shown.push_back({"error", text});
        if (on_error)
            on_error();
    }
    dialog_answer ask(dialog_kind kind, const std::string& text, dialog_buttons buttons) override {
        shown.push_back({kind == dialog_kind::warning ? "warning" : "information", text});
        if (!answers.empty()) {
            dialog_answer a = answers.front();
            answers.pop_front();
            return a;
        }
        if (buttons == dialog_buttons::ok)
            return dialog_answer::ok;
        return buttons == dialog_buttons::yes_no_default_no ? dialog_answer::no : dialog_answer::yes;
    }
};

// All four fakes with a services view over them.
struct fake_world {
    fake_clock clock;
    fake_ticks ticks;
    fake_locale locale;
    fake_messages messages;
    services sv{clock, ticks, locale, messages};
};

} // namespace horavia::testing
