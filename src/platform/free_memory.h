#pragma once
// The memory a program freed, handed back to the system.

namespace horavia {

// Returns the heap's free pages to the system. The C library keeps pages a
// start-up freed (file bytes, a decoded picture) resident for later
// allocations, which a window that then only waits for events never makes.
// Costs a walk over the heap's free lists; does nothing where the C library
// offers no such call.
void return_free_memory();

} // namespace horavia
