#pragma once
// Whether the bytes of a picture file are all there. A picture cut short
// (a copy broken off, a full disk) still decodes in part and would paint a
// band of black over the map: such a file counts as no picture at all.

#include <string_view>

namespace horavia {

// For a Windows bitmap ("BM"): its headers are whole and the file holds
// every row of pixels they announce (for compressed bitmaps, the image size
// they state). Other formats are left to their decoder: true.
bool picture_complete(std::string_view bytes);

} // namespace horavia
