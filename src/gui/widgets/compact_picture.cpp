/*
 * Re-encodes a picture as palette indices, handing back the original whenever a step cannot be
 * done.
 */
#include "gui/widgets/compact_picture.h"

#include <QList>

#include <cstdint>
#include <optional>
#include <vector>

#include "map/pixel_palette.h"

namespace horavia {

QImage compact_picture(const QImage& picture) {
    if (picture.format() != QImage::Format_RGB32 || picture.isNull())
        return picture;
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    // A null image here means its memory could not be allocated.
    if (indexed.isNull())
        return picture;
    // The source stride is counted in 32-bit pixels, the target's in bytes: indexed rows are
    // padded to four bytes, so a width of 5 takes 8.
    const std::optional<std::vector<std::uint32_t>> palette =
        index_pixels(reinterpret_cast<const std::uint32_t*>(picture.constBits()), picture.bytesPerLine() / 4,
                     picture.width(), picture.height(), indexed.bits(), indexed.bytesPerLine());
    if (!palette)
        return picture;
    QList<QRgb> table;
    table.reserve(static_cast<qsizetype>(palette->size()));
    // RGB32 leaves its top byte unspecified: the table's colours are opaque.
    for (const std::uint32_t c : *palette)
        table.push_back(0xff000000u | c);
    indexed.setColorTable(table);
    indexed.setDevicePixelRatio(picture.devicePixelRatio());
    return indexed;
}

} // namespace horavia
