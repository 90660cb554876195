#pragma once
// The language of Horavia's texts.
//
// English is the source: every text is written in English in the code and
// shown as written unless a translation of it is loaded. The core and the
// command line are Qt-free, so their texts go through the C library's
// message catalogues (gettext, one "horavia.mo" per language compiled from
// translations/po/); the window's own texts go through Qt's translator, and
// the two front ends share the core's words (day words, the daylight-saving
// label, the planner's lines). Both pick the language with one rule,
// ui_language, so that no line mixes two languages.

#include <initializer_list>
#include <string>
#include <string_view>

namespace horavia {

// The languages Horavia is translated into, as their catalogues are named.
inline constexpr std::string_view shipped_languages[] = {"de", "es", "fr", "it", "ja", "pt_BR"};

// The shipped language for a messages locale ("de_DE.UTF-8", as
// setlocale(LC_MESSAGES, nullptr) gives it) and the LANGUAGE variable (a
// colon-separated list of preferences, or null), by the C library's own rule:
// the C and POSIX locales are English and ignore LANGUAGE; otherwise the
// first entry of LANGUAGE (or the locale itself when LANGUAGE is empty) that
// names a shipped language as "ll_CC" or as "ll" wins, an entry without one
// is passed over. "" stands for English.
std::string ui_language(const char* messages_locale, const char* language_env);

// The language of the running process, from its messages locale (call
// setlocale first) and its environment.
std::string process_ui_language();

// Makes tr_text and tr_plural answer in `language` ("" keeps English, and
// then no catalogue is opened), with the catalogues under `locale_dir`
// ("<dir>/<language>/LC_MESSAGES/horavia.mo"). Called once at start, before
// any text is made; a catalogue that is missing leaves the texts English.
void start_translation(const std::string& language, const std::string& locale_dir);

// The language start_translation chose, "" for English.
const std::string& current_ui_language();

// Marks a text kept in a constant for the catalogues; it is translated where
// it is shown, with tr_text.
constexpr const char* tr_noop(const char* english) {
    return english;
}

// `english` in the chosen language (UTF-8), or `english` itself.
const char* tr_text(const char* english);

// The form of `one` / `many` that suits `n` in the chosen language.
const char* tr_plural(const char* one, const char* many, unsigned long n);

// `english` in the chosen language, told apart from the same English text
// elsewhere by `context` ("date", "hour kind"), or `english` itself.
const char* tr_context(const char* context, const char* english);

// A name the data files hold in English, in the chosen language from the
// catalogue of names ("horavia-names.mo" beside "horavia.mo"): `context` is
// "country" or "zone". `english` itself where the catalogue lacks it.
const char* tr_name(const char* context, const char* english);

// `format` with %1 .. %9 replaced by `args` in order, so that a translation
// may put them in its own order; "%%" is one '%', and a number with no
// argument stays as written.
std::string fill_text(std::string_view format, std::initializer_list<std::string_view> args);

// `english` in the chosen language with %1 .. %9 filled in from `args`.
std::string tr_fill(const char* english, std::initializer_list<std::string_view> args);

} // namespace horavia
