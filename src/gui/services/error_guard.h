#pragma once
// The one place where the program's own errors reach the user: a failed file
// routine or conversion ends the running event handler, and its text plus "."
// is shown in the application's error report. Every form runs its handlers
// through it.

#include <functional>

#include "platform/services.h"

namespace horavia {

// Runs `step`; an app_error it throws is shown (a failed read with its file on
// the next line) and swallowed, so the handler's
// remaining steps are skipped and the program goes on. Returns false then.
bool run_guarded(const services& sv, const std::function<void()>& step);

} // namespace horavia
