// Typing and stepping in the clock and date edits, the active clock, the
// keyboard and the focus that follows the pointer.

#include "gui/main_window/main_form.h"

namespace horavia {

void main_form::wire_entry_events() {}

} // namespace horavia
