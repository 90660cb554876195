#pragma once
// `horavia --clocks [TIME] [--date D]`: the pinned clocks of the World Clocks
// window ("clocks.tsv") at the moment the home city's clock shows TIME on D
// (now and today by default), one line each after the home city's:
//   "Mum, Berlin, 14:05, Today, UTC+1, CET"
// The time and date take --convert's forms, and the exit statuses are its
// own. Nothing is written.

#include <string>

#include "cli/command_line.h"
#include "platform/app_paths.h"
#include "platform/services.h"
#include "platform/text_writer.h"

namespace horavia {

int run_clocks(const session_options& session, const std::string& time, const app_paths& paths,
               const clock_service& clock, const locale_service& locale, text_writer& out, text_writer& err);

} // namespace horavia
