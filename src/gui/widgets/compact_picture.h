#pragma once
// A picture in the fewest bytes that hold its pixels exactly.

#include <QImage>

namespace horavia {

// An opaque 32-bit picture of at most 256 colours comes back as 8-bit
// indices into a table of those colours (a quarter of the memory), with the
// same device pixel ratio; it draws pixel for pixel as the original. Any
// other picture comes back as it is.
QImage compact_picture(const QImage& picture);

} // namespace horavia
