#pragma once
// The window's colours are part of its design: the caption colours of the
// clocks, the tooltip-coloured edits and the map's fixed colours were chosen
// against a light window. A dark desktop theme would leave the navy and grey
// captions unreadable, so the program keeps its own light palette.

namespace horavia {

void keep_light_palette();

} // namespace horavia
