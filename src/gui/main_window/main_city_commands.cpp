// The map's right-button menu: adding, editing and deleting cities and
// choosing the home base.

#include "gui/main_window/main_form.h"

namespace horavia {

void main_form::wire_city_commands() {}

} // namespace horavia
