#pragma once
// What assistive tools see of an up-down: a spin button whose value is the
// position, within the minimum and maximum, stepping by the increment.

namespace horavia {

// Registers the accessible form of up_down with Qt; once per process is enough,
// further calls do nothing.
void install_up_down_accessible();

} // namespace horavia
