/*
 * Gathers the city names that begin with the typed text into one string and writes it at the end.
 * The user's tables are walked first, then the catalogue, and both feed one lambda that tests the
 * prefix and drops repeats. A source that fails to load is passed over.
 */
#include "cli/complete_cities.h"

#include <set>

#include "cli/command_data.h"
#include "data/city_catalogue.h"
#include "platform/errors.h"
#include "platform/text_codec.h"

namespace horavia {
namespace {

// What the shell has typed so far, compared as the shell does: ASCII letters in either case.
bool begins_with(const std::string& name, const std::string& typed) {
    // Checked first because the loop indexes name up to typed's length.
    if (typed.size() > name.size())
        return false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        char a = name[i];
        char b = typed[i];
        if (a >= 'A' && a <= 'Z')
            a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z')
            b = static_cast<char>(b - 'A' + 'a');
        if (a != b)
            return false;
    }
    return true;
}

// Stands in for err while the tables load, so that no notice lands among the completions.
class quiet_writer final : public text_writer {
public:
    void write(std::string_view) override {}
};

} // namespace

int run_complete_cities(const std::string& typed, const app_paths& paths, text_writer& out) {
    quiet_writer quiet;
    stream_messages messages(quiet);
    app_state state;
    std::set<std::string> said;
    std::string lines;
    // The prefix is tested before the insert, so the set holds only names already offered.
    const auto offer = [&](const std::string& name) {
        if (begins_with(name, typed) && said.insert(name).second)
            lines += name + '\n';
    };
    if (load_command_tables(state, paths, messages, quiet)) {
        for (std::int32_t i = 0; i < state.data.city_count; ++i)
            offer(cp1252_to_utf8(city_at(state.data, i).name));
    }
    if (typed.size() >= 2) {
        try {
            for (const catalogue_match& m : state.catalogue.get(catalogue_file_path(state)).find(typed, 200))
                offer(cp1252_to_utf8(m.name));
        } catch (const app_error&) {
            // No catalogue: the user's list is all there is to offer.
        }
    }
    out << lines;
    return 0;
}

} // namespace horavia
