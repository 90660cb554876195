/*
 * Decides whether texts are translated and looks them up through gettext, falling back to the
 * English the caller passed. The language choice is a pure function of a locale name and a
 * preference list; start_translation then stores the result in one shared state and binds both
 * catalogues. The lookups read that state without a lock, so it has to be set before they run. The
 * stored language only switches lookups on or off: gettext itself picks the catalogue from the
 * process's locale and LANGUAGE, which is why the choice here follows the same rule.
 */
#include "platform/translation.h"

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>

namespace horavia {

namespace {

constexpr const char* text_domain = "horavia";
// The country and zone names, made from other sources than the texts.
constexpr const char* names_domain = "horavia-names";

// Set once, at start, before any text is made; read only afterwards.
struct translation_state {
    std::string language;
    bool active = false;
};

translation_state& state() {
    static translation_state s;
    return s;
}

bool shipped(std::string_view name) {
    return std::find(std::begin(shipped_languages), std::end(shipped_languages), name) !=
           std::end(shipped_languages);
}

// "de_DE.UTF-8@euro" -> the shipped "de" (or "pt_BR" for "pt_BR.UTF-8"), else "".
std::string shipped_for(std::string_view entry) {
    // Without a '.' or '@' this is npos, and substr then keeps the whole entry; the search for '_'
    // below relies on the same.
    const std::size_t end = entry.find_first_of(".@");
    const std::string_view name = entry.substr(0, end);
    // The full name goes first because "pt_BR" is shipped and plain "pt" is not: "pt_PT" ends as
    // "", while "de_AT" falls back to "de".
    if (shipped(name))
        return std::string(name);
    const std::string_view lang = name.substr(0, name.find('_'));
    return shipped(lang) ? std::string(lang) : std::string();
}

} // namespace

std::string ui_language(const char* messages_locale, const char* language_env) {
    const std::string_view locale = messages_locale == nullptr ? "C" : messages_locale;
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C."))
        return {};
    const std::string_view list = language_env == nullptr ? "" : language_env;
    if (list.empty())
        return shipped_for(locale);
    std::size_t start = 0;
    // For "sv:de" the first turn tries "sv", the second starts at 3 and finds "de". The last entry
    // has no colon, so min ends it at the list's size, and start then moves past the size and
    // stops the loop.
    while (start <= list.size()) {
        const std::size_t colon = std::min(list.find(':', start), list.size());
        const std::string found = shipped_for(list.substr(start, colon - start));
        if (!found.empty())
            return found;
        start = colon + 1;
    }
    return {};
}

std::string process_ui_language() {
    return ui_language(std::setlocale(LC_MESSAGES, nullptr), std::getenv("LANGUAGE"));
}

void start_translation(const std::string& language, const std::string& locale_dir) {
    translation_state& s = state();
    s.language = language;
    s.active = !language.empty();
    if (!s.active)
        return;
    // Without the codeset call gettext would convert its answers to the locale's character set,
    // and callers expect UTF-8.
    for (const char* domain : {text_domain, names_domain}) {
        ::bindtextdomain(domain, locale_dir.c_str());
        ::bind_textdomain_codeset(domain, "UTF-8");
    }
}

const std::string& current_ui_language() {
    return state().language;
}

const char* tr_text(const char* english) {
    return state().active ? ::dgettext(text_domain, english) : english;
}

// English needs no catalogue: 1 takes `one`, 0 and the rest take `many`. Other languages use the
// plural rule their catalogue states.
const char* tr_plural(const char* one, const char* many, unsigned long n) {
    if (state().active)
        return ::dngettext(text_domain, one, many, n);
    return n == 1 ? one : many;
}

namespace {

const char* in_context(const char* domain, const char* context, const char* english) {
    if (!state().active)
        return english;
    // The C library's own form of a message with a context: "context\004text".
    std::string key = context;
    key += '\004';
    key += english;
    const char* found = ::dgettext(domain, key.c_str());
    // dgettext hands back the very pointer it was given when it has no translation, so comparing
    // addresses is enough. Returning that pointer would show the context too, and would dangle
    // once `key` is destroyed.
    return found == key.c_str() ? english : found;
}

} // namespace

const char* tr_context(const char* context, const char* english) {
    return in_context(text_domain, context, english);
}

const char* tr_name(const char* context, const char* english) {
    return in_context(names_domain, context, english);
}

std::string fill_text(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string text;
    text.reserve(format.size() + 32);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '%' && i + 1 < format.size()) {
            const char next = format[i + 1];
            if (next == '%') {
                text += '%';
                ++i;
                continue;
            }
            // "%2" gives 1, the second argument. A character below '1' wraps to a huge number,
            // which the range test rejects. Only one digit is read, so "%12" is argument 1
            // followed by "2", and inserted arguments are not searched for further markers.
            const std::size_t n = static_cast<std::size_t>(next - '1');
            if (next >= '1' && next <= '9' && n < args.size()) {
                text += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::string tr_fill(const char* english, std::initializer_list<std::string_view> args) {
    return fill_text(tr_text(english), args);
}

} // namespace horavia
