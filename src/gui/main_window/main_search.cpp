// The city search: the search edit and the Next button.

#include "gui/main_window/main_form.h"

namespace horavia {

void main_form::wire_search_events() {}

} // namespace horavia
