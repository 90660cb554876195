#pragma once
// What assistive tools see of a menu item that is an option: a check box with
// its state, so a reader says "checked" or "not checked". The toolkit's own
// menu item drops the checkable state on its way to the accessibility bus.

namespace horavia {

// Registers the accessible form of checkable menu actions with Qt; once per
// process is enough, further calls do nothing.
void install_check_item_accessible();

} // namespace horavia
