// The map's paint box and its canvas: exact marker pixels, drawing that stays
// until the next full paint, text cells, and the mouse signals.

#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <memory>

#include "gui/widgets/compact_picture.h"
#include "gui/widgets/paint_box.h"
#include "gui/widgets/qt_canvas.h"
#include "platform/canvas.h"
#include "support/paint_log.h"

using horavia::colour_aqua;
using horavia::colour_black;
using horavia::colour_green;
using horavia::colour_navy;
using horavia::colour_white;
using horavia::paint_box;
using horavia::rgb;
using horavia::testing::paint_log;
using horavia::testing::paints_settled;

// Lets QVariant carry an rgb, which a test data column of that type needs. It stands outside any
// namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(rgb)

namespace {

// Differs from the four quarter colours, so a pixel the picture failed to cover shows up as such.
const QColor background(200, 0, 0);

// qRgb sets the alpha to 255, which is also what QImage::pixel reports for an RGB32 surface, so
// the two compare equal.
QRgb to_qrgb(rgb c) {
    return qRgb(c.r, c.g, c.b);
}

// A 2 x 2 picture, one colour per quarter once stretched over the box.
QImage quarters() {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(10, 20, 30));
    picture.setPixel(1, 0, qRgb(40, 50, 60));
    picture.setPixel(0, 1, qRgb(70, 80, 90));
    picture.setPixel(1, 1, qRgb(100, 110, 120));
    return picture;
}

// A marker as the map draws one: a 6 x 6 disc centred on (x, y).
void draw_marker(horavia::canvas& c, int x, int y, rgb pen, rgb brush) {
    c.set_pen_colour(pen);
    c.set_brush_colour(brush);
    // The right and bottom bounds are exclusive: for x = 10 the box runs from 7 to 13 and the
    // pixels touched are 7 to 12.
    c.ellipse(x - 3, y - 3, x + 3, y + 3);
}

// What the screen shows of a widget: read back from the screen, so that no
// paint request is made for it (a grab() would be one).
QImage on_screen(QWidget* w) {
    // grabWindow counts its offset from the window's corner, so the widget's own origin has to be
    // mapped there first. For a box that is its own window this is (0, 0).
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return w->screen()->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height()).toImage();
}

// A picture of the given size with `colours` colours in bands, each a shade of its own.
QImage banded(QSize pixels, int colours, QImage::Format format = QImage::Format_RGB32) {
    QImage picture(pixels, format);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            // Integer division gives bands of nearly equal width: for 4 colours over 437 pixels, x
            // = 109 gives 436 / 437 = 0 and x = 110 gives 440 / 437 = 1. With no more colours than
            // columns no band is skipped, so the picture has exactly `colours` of them.
            const int band = (x * colours) / pixels.width();
            // Red and green repeat after 256 bands, but blue has dropped by 128 by then: band 0 is
            // (0, 0, 255) and band 256 is (0, 0, 127). That keeps all 437 bands of the widest case
            // distinct. Alpha is 255 throughout, whatever the format.
            picture.setPixel(x, y, qRgba(band % 256, (band * 7) % 256, 255 - band / 2, 255));
        }
    }
    return picture;
}

} // namespace

// The backdrop test's rows hold a drawing function as data, so this type too has to fit in a
// QVariant.
Q_DECLARE_METATYPE(std::function<void(horavia::qt_canvas&, QImage&)>)

class tst_paint_box : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<paint_box> box_;
    // Counts runs of the paint handler. Tests mostly compare it with a value taken just before,
    // since showing the box has already raised it.
    int full_paints_ = 0;
    // Read by the handler at the time of each paint, so a test can swap it and call for a new
    // paint.
    QImage picture_;

    // Reads the box's own surface, where drawing shows at once. What has reached the screen comes
    // later and is read with on_screen().
    QRgb at(int x, int y) const { return box_->surface().pixel(x, y); }

private slots:
    // Gives each test a new box that has already been painted. The background and the handler are
    // set before show(), so that the first paint finds both.
    void init() {
        full_paints_ = 0;
        picture_ = quarters();
        box_ = std::make_unique<paint_box>();
        box_->resize(437, 291);
        box_->set_background(background);
        box_->set_paint_handler([this] {
            ++full_paints_;
            box_->draw_picture_stretched(picture_);
        });
        box_->show();
        // Exposure arrives through the event loop. Without the wait, the first paint could fall
        // inside a test and upset its counts.
        QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
    }
    void cleanup() { box_.reset(); }

    void showing_runs_a_full_paint_over_the_whole_surface() {
        // At least one, not exactly one: the exact count for a first showing is checked on a
        // separate box in the next test.
        QVERIFY(full_paints_ >= 1);
        // Surface pixels equal box pixels here, so the coordinates in these tests hold for a
        // screen scale of 1.
        QCOMPARE(box_->surface().size(), QSize(437, 291));
        QCOMPARE(box_->surface().format(), QImage::Format_RGB32);
        QCOMPARE(at(0, 0), qRgb(10, 20, 30));
        QCOMPARE(at(436, 0), qRgb(40, 50, 60));
        QCOMPARE(at(0, 290), qRgb(70, 80, 90));
        QCOMPARE(at(436, 290), qRgb(100, 110, 120));
    }

    // The owner readies the map as its window first shows and asks for a
    // paint: the first frame draws the map once, with what it readied.
    void a_first_showing_paints_the_map_once() {
        // A box of its own, because init() has already shown and painted box_.
        paint_box box;
        box.resize(437, 291);
        int paints = 0;
        int readied = 0;
        // Starts at -1 to tell a handler that never ran from one that ran too early, which would
        // leave 0.
        int drawn_with = -1;
        box.set_paint_handler([&] {
            ++paints;
            drawn_with = readied;
            box.draw_picture_stretched(picture_);
        });
        box.show();
        // Set after show() but before the event loop runs. A paint made inside show() itself would
        // have seen 0.
        readied = 1;
        box.invalidate();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTRY_VERIFY(paints_settled(&box));
        // The paint asked for by invalidate() and the one for the first exposure must come out as
        // a single run of the handler.
        QCOMPARE(paints, 1);
        QCOMPARE(drawn_with, 1);
        QCOMPARE(on_screen(&box).pixel(436, 290), qRgb(100, 110, 120));
    }

    void a_marker_has_exact_colours_inside_its_six_by_six_box_data() {
        QTest::addColumn<rgb>("fill");
        QTest::newRow("other city") << colour_black;
        QTest::newRow("home city") << colour_green;
    }
    void a_marker_has_exact_colours_inside_its_six_by_six_box() {
        QFETCH(rgb, fill);
        // Taken before drawing. The marker and the ring around it lie wholly in the picture's
        // upper left quarter, so this one pixel stands for all that was underneath.
        const QRgb under = at(10, 10);
        draw_marker(box_->surface_canvas(), 10, 10, colour_white, fill);

        // Centre filled, the edge rows and columns outlined, nothing blended.
        QCOMPARE(at(10, 10), to_qrgb(fill));
        // Six pixels have no middle one: the centre falls between 9 and 10, so both must be
        // filled.
        QCOMPARE(at(9, 9), to_qrgb(fill));
        QCOMPARE(at(7, 10), to_qrgb(colour_white));
        QCOMPARE(at(12, 10), to_qrgb(colour_white));
        QCOMPARE(at(10, 7), to_qrgb(colour_white));
        QCOMPARE(at(10, 12), to_qrgb(colour_white));
        for (int y = 7; y < 13; ++y) {
            for (int x = 7; x < 13; ++x) {
                const QRgb p = at(x, y);
                // The corners of the box lie outside the disc and keep the picture's colour. An
                // antialiased outline would give a fourth colour and fail here.
                QVERIFY2(p == to_qrgb(fill) || p == to_qrgb(colour_white) || p == under,
                         qPrintable(QStringLiteral("blended pixel at %1,%2").arg(x).arg(y)));
            }
        }
        // Right and bottom edges are exclusive.
        for (int i = 6; i < 14; ++i) {
            // Checks the ring just outside the box, rows and columns 6 and 13, from corner to
            // corner.
            QCOMPARE(at(13, i), under);
            QCOMPARE(at(i, 13), under);
            QCOMPARE(at(6, i), under);
            QCOMPARE(at(i, 6), under);
        }
    }

    void drawing_straight_onto_the_surface_shows_by_copying_only_its_area() {
        QTRY_VERIFY(paints_settled(box_.get()));
        // Started once earlier paints are through, so that the log holds just what the two markers
        // cause.
        paint_log log(box_.get());
        const int before = full_paints_;
        draw_marker(box_->surface_canvas(), 10, 10, colour_white, colour_black);
        draw_marker(box_->surface_canvas(), 300, 200, colour_white, colour_black);
        // Waits for a first paint to arrive and then for the rest, in case the markers come in
        // more than one.
        QTRY_VERIFY(!log.painted.isEmpty());
        QTRY_VERIFY(paints_settled(box_.get()));
        QCOMPARE(full_paints_, before);
        // The region must be the two separate boxes, not the rectangle enclosing both: 300 - 3 =
        // 297 and 200 - 3 = 197 give the second one's corner.
        QCOMPARE(log.painted, QRegion(7, 7, 6, 6) + QRegion(297, 197, 6, 6));
        const QImage shown = on_screen(box_.get());
        QCOMPARE(shown.pixel(10, 10), to_qrgb(colour_black));
        QCOMPARE(shown.pixel(300, 200), to_qrgb(colour_black));
        QCOMPARE(shown.pixel(30, 30), qRgb(10, 20, 30));
    }

    void a_paint_the_system_asks_for_paints_the_whole_map_anew() {
        draw_marker(box_->surface_canvas(), 10, 10, colour_white, colour_black);
        // The marker's own pending update has to be gone first, or the repaint below could be
        // taken for a paint of freshly drawn pixels.
        QTRY_VERIFY(paints_settled(box_.get()));
        const int before = full_paints_;
        box_->repaint(QRect(100, 100, 20, 20)); // nothing drawn there: the system wants it
        // repaint() paints before it returns, so the count can be compared without waiting.
        QCOMPARE(full_paints_, before + 1);
        QCOMPARE(at(10, 10), qRgb(10, 20, 30)); // the straight drawing is gone everywhere
        QTRY_COMPARE(on_screen(box_.get()).pixel(10, 10), qRgb(10, 20, 30));
    }

    void an_exposed_window_paints_the_whole_map_anew() {
        draw_marker(box_->surface_canvas(), 10, 10, colour_white, colour_black);
        const int before = full_paints_;
        // Sent straight to the native window's handle, as the platform would on uncovering it.
        // sendEvent delivers at once, so no wait is needed before the checks.
        QExposeEvent expose(QRegion(box_->rect()));
        QCoreApplication::sendEvent(box_->windowHandle(), &expose);
        QCOMPARE(full_paints_, before + 1);
        QCOMPARE(at(10, 10), qRgb(10, 20, 30));
    }

    // Across the corner where the picture's four colours meet, and clipped at the edge.
    void restoring_the_backdrop_puts_the_pictures_pixels_back_exactly() {
        box_->surface_canvas().keep_as_backdrop();
        // A deep copy, independent of the surface that the markers are about to change.
        const QImage before = box_->surface().copy();
        // With 437 x 291 pixels the quarters meet near (218, 145), and that marker spans 215 to
        // 220 and 142 to 147, across all four. The other two reach past the surface: around (1, 1)
        // the box starts at -2, around (436, 290) it ends beyond the last pixel.
        for (const QPoint c : {QPoint(218, 145), QPoint(1, 1), QPoint(436, 290)}) {
            draw_marker(box_->surface_canvas(), c.x(), c.y(), colour_white, colour_black);
            // Makes sure the marker changed something; otherwise the comparison after the restore
            // would prove nothing.
            QVERIFY(box_->surface() != before);
            box_->surface_canvas().restore_backdrop(c.x() - 3, c.y() - 3, c.x() + 3, c.y() + 3);
            QCOMPARE(box_->surface(), before);
        }
        // QImage treats images of different formats as unequal, so the grabbed one is converted
        // before comparing.
        QTRY_COMPARE(on_screen(box_.get()).convertToFormat(QImage::Format_RGB32), before);
    }

    // A surface made anew (resized) has no backdrop until one is kept for it.
    void a_restore_without_a_backdrop_of_the_surfaces_size_changes_nothing() {
        box_->surface_canvas().keep_as_backdrop();
        // The kept backdrop is still 437 x 291 while the new surface is 200 x 100, so the sizes no
        // longer agree.
        box_->resize(200, 100);
        draw_marker(box_->surface_canvas(), 10, 10, colour_white, colour_black);
        const QImage drawn = box_->surface().copy();
        // Exactly the marker's box: had the old backdrop been used, the marker would be gone.
        box_->surface_canvas().restore_backdrop(7, 7, 13, 13);
        QCOMPARE(box_->surface(), drawn);
    }

    // On a screen scaled by 2 a logical pixel is four of the surface's: the
    // picture put back under a marker is the kept one, pixel for pixel, and
    // the marker's outline never strays past the box a wipe puts back.
    void restoring_puts_back_the_laid_down_picture_exactly_data() {
        QTest::addColumn<qreal>("ratio");
        // The value must be a qreal, as the column is; QtTest does not convert a plain int.
        QTest::newRow("scale 1") << qreal(1);
        QTest::newRow("scale 2") << qreal(2);
    }
    void restoring_puts_back_the_laid_down_picture_exactly() {
        QFETCH(qreal, ratio);
        // 40 x 30 logical pixels make 80 x 60 surface pixels at scale 2, while the drawing calls
        // below keep using logical ones.
        const QSize pixels = (QSizeF(40, 30) * ratio).toSize();
        QImage surface(pixels, QImage::Format_RGB32);
        surface.setDevicePixelRatio(ratio);
        surface.fill(background);
        horavia::qt_canvas canvas(surface, {});
        canvas.restore_backdrop(0, 0, 40, 30); // nothing kept yet: nothing to put back
        QCOMPARE(surface.pixel(0, 0), background.rgb());
        QImage picture(pixels, QImage::Format_RGB32);
        // No two pixels are alike, so a restore shifted by even one pixel is noticed. Red tells
        // the columns apart, reaching 79 * 3 = 237 at most; green tells the rows apart even though
        // qRgb wraps it, 52 * 5 = 260 becoming 4.
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 3, y * 5, (x + y) % 256));
        }
        picture.setDevicePixelRatio(ratio);
        // The picture has the surface's pixel size and ratio, so it must land pixel for pixel,
        // with no scaling in between.
        canvas.draw_picture_as_is(picture);
        QCOMPARE(surface, picture);
        canvas.keep_as_backdrop();
        draw_marker(canvas, 10, 10, colour_white, colour_black);
        draw_marker(canvas, 38, 28, colour_white, colour_black); // partly off the surface
        QVERIFY(surface != picture);
        // At scale 2 this box covers surface pixels 14 to 25 in both directions. An outline pixel
        // outside it would survive and fail the final comparison.
        canvas.restore_backdrop(7, 7, 13, 13);
        canvas.restore_backdrop(35, 25, 41, 31);
        QCOMPARE(surface, picture);
    }

    // Whatever a full paint laid down before the backdrop is kept is what a
    // wipe gives back: the picture alone (then shared, not copied), a picture
    // that lets the background through, text over the picture, or the bare
    // background after a picture.
    void the_backdrop_is_what_the_surface_showed_when_kept_data() {
        using lay_down = std::function<void(horavia::qt_canvas&, QImage&)>;
        // The rows wrap their lambdas in lay_down because QtTest needs the value's type to be the
        // column's exactly, and each bare lambda has a type of its own.
        QTest::addColumn<lay_down>("lay");
        // True where the backdrop must use the picture's own pixel memory instead of a second
        // copy.
        QTest::addColumn<bool>("shares_picture");
        QTest::newRow("opaque picture alone") << lay_down([](horavia::qt_canvas& c, QImage& picture) {
            picture = banded(QSize(40, 30), 5);
            c.draw_picture_stretched(picture);
        }) << true;
        QTest::newRow("picture of few colours, compacted")
            << lay_down([](horavia::qt_canvas& c, QImage& picture) {
                   // Sharing holds for the indexed form as well, so the backdrop then costs one
                   // byte a pixel.
                   picture = horavia::compact_picture(banded(QSize(40, 30), 4));
                   c.draw_picture_stretched(picture);
               })
            << true;
        QTest::newRow("picture smaller than the surface")
            << lay_down([](horavia::qt_canvas& c, QImage& picture) {
                   // Stretched from 20 x 15 to 40 x 30, its pixels are not those of the surface
                   // and cannot serve as the backdrop themselves.
                   picture = banded(QSize(20, 15), 5);
                   c.draw_picture_stretched(picture);
               })
            << false;
        QTest::newRow("picture letting the background through")
            << lay_down([](horavia::qt_canvas& c, QImage& picture) {
                   picture = QImage(40, 30, QImage::Format_ARGB32_Premultiplied);
                   // fill() stores the raw value, already premultiplied: blue 100 does not exceed
                   // alpha 100. Over the red background the surface shows about (122, 0, 100), a
                   // colour the picture alone does not hold.
                   picture.fill(qRgba(0, 0, 100, 100));
                   c.draw_picture_stretched(picture);
               })
            << false;
        QTest::newRow("text over the picture") << lay_down([](horavia::qt_canvas& c, QImage& picture) {
            picture = banded(QSize(40, 30), 5);
            c.draw_picture_stretched(picture);
            c.set_brush_colour(colour_aqua);
            c.set_font("Arial", 12, colour_navy);
            c.text_out(2, 2, "Locked");
        }) << false;
        QTest::newRow("a marker over the picture") << lay_down([](horavia::qt_canvas& c, QImage& picture) {
            picture = banded(QSize(40, 30), 5);
            // Anything drawn after the picture ends the sharing, a marker as much as text, because
            // the picture no longer equals what the surface shows.
            c.draw_picture_as_is(picture);
            draw_marker(c, 10, 10, colour_white, colour_green);
        }) << false;
        QTest::newRow("background after a picture") << lay_down([](horavia::qt_canvas& c, QImage& picture) {
            picture = banded(QSize(40, 30), 5);
            c.draw_picture_stretched(picture);
            // The fill hides the picture completely, so a backdrop still tied to it would bring
            // the picture back on a wipe.
            c.fill(background);
        }) << false;
    }
    void the_backdrop_is_what_the_surface_showed_when_kept() {
        QFETCH(std::function<void(horavia::qt_canvas&, QImage&)>, lay);
        QFETCH(bool, shares_picture);
        QImage surface(40, 30, QImage::Format_RGB32);
        horavia::qt_canvas canvas(surface, {});
        // Laid down first so that the picture with alpha has a known colour to blend with.
        canvas.fill(background);
        // Declared out here and filled by the row's function, so that its pixels are still alive
        // when the backdrop's address is compared with them.
        QImage picture;
        lay(canvas, picture);
        canvas.keep_as_backdrop();
        const QImage shown = surface.copy();
        // Copies of a QImage share their pixels until one is written to, so equal addresses mean
        // no copy was made. constBits() is used because bits() would itself detach.
        QCOMPARE(canvas.backdrop().constBits() == picture.constBits(), shares_picture);
        draw_marker(canvas, 10, 10, colour_white, colour_black);
        draw_marker(canvas, 20, 20, colour_white, colour_black);
        canvas.restore_backdrop(7, 7, 13, 13);
        canvas.restore_backdrop(17, 17, 23, 23);
        QCOMPARE(surface, shown);
    }

    // A picture of few colours takes a byte a pixel and draws as the original,
    // at a screen's scale too; one of many colours, or not opaque, stays as it is.
    void a_compact_picture_draws_the_same_pixels_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QImage::Format>("kept_as");
        QTest::newRow("4 colours") << banded(QSize(437, 291), 4) << QImage::Format_Indexed8;
        // The most an 8-bit index can tell apart; the next row, with 437, has to keep its format.
        QTest::newRow("256 colours") << banded(QSize(437, 291), 256) << QImage::Format_Indexed8;
        QTest::newRow("437 colours") << banded(QSize(437, 291), 437) << QImage::Format_RGB32;
        // All its pixels are opaque, since banded() sets alpha to 255. What keeps it from being
        // compacted is its format, not any transparent pixel.
        QTest::newRow("4 colours with alpha")
            << banded(QSize(437, 291), 4, QImage::Format_ARGB32) << QImage::Format_ARGB32;
        // 874 x 582 pixels at ratio 2 cover the same 437 x 291 logical pixels as the other rows.
        QImage scaled = banded(QSize(874, 582), 4);
        scaled.setDevicePixelRatio(2);
        QTest::newRow("4 colours at scale 2") << scaled << QImage::Format_Indexed8;
    }
    void a_compact_picture_draws_the_same_pixels() {
        QFETCH(QImage, picture);
        QFETCH(QImage::Format, kept_as);
        const QImage compact = horavia::compact_picture(picture);
        QCOMPARE(compact.format(), kept_as);
        // A lost ratio would change the picture's logical size, and with it any drawing that goes
        // by that size.
        QCOMPARE(compact.devicePixelRatio(), picture.devicePixelRatio());
        // Draws onto a surface of the original's size and ratio, whichever picture is passed, so
        // the two results differ only if the pictures draw differently.
        const auto drawn = [&picture](const QImage& p) {
            QImage surface(picture.size(), QImage::Format_RGB32);
            surface.setDevicePixelRatio(picture.devicePixelRatio());
            surface.fill(background);
            horavia::qt_canvas(surface, {}).draw_picture_stretched(p);
            return surface;
        };
        QCOMPARE(drawn(compact), drawn(picture));
    }

    // A picture's bytes may point past its colour table: those pixels are black.
    void an_index_past_the_colour_table_draws_black() {
        QImage picture(4, 1, QImage::Format_Indexed8);
        picture.setColorTable({qRgb(10, 20, 30), qRgb(40, 50, 60)});
        // The table has entries 0 and 1, so 2 is the first index past it and 255 the last a byte
        // can hold.
        const uchar bytes[4] = {0, 1, 2, 255};
        // Written through scanLine() because setPixel() refuses an index outside the colour table.
        std::copy(bytes, bytes + 4, picture.scanLine(0));
        QImage surface(4, 1, QImage::Format_RGB32);
        horavia::qt_canvas(surface, {}).draw_picture_stretched(picture);
        QCOMPARE(surface.pixel(0, 0), qRgb(10, 20, 30));
        QCOMPARE(surface.pixel(1, 0), qRgb(40, 50, 60));
        QCOMPARE(surface.pixel(2, 0), qRgb(0, 0, 0));
        QCOMPARE(surface.pixel(3, 0), qRgb(0, 0, 0));
    }

    void a_full_paint_runs_the_handler_and_replaces_what_was_drawn_straight() {
        draw_marker(box_->surface_canvas(), 10, 10, colour_white, colour_black);
        const int before = full_paints_;
        // Runs the handler before returning, so the count and the surface can be checked at once;
        // the screen follows later.
        box_->full_paint();
        QCOMPARE(full_paints_, before + 1);
        QCOMPARE(at(10, 10), qRgb(10, 20, 30));
        QTRY_COMPARE(on_screen(box_.get()).pixel(10, 10), qRgb(10, 20, 30));
    }

    void a_full_paint_without_a_picture_leaves_the_background() {
        // The handler now draws a null picture, which must leave the background laid down by the
        // paint itself and nothing of the earlier picture.
        picture_ = QImage();
        box_->full_paint();
        QCOMPARE(at(200, 100), background.rgb());
    }

    void invalidate_makes_one_full_paint_later() {
        const int before = full_paints_;
        box_->invalidate();
        box_->invalidate();
        // Neither call has painted yet: the request waits for the event loop, which is what lets
        // two of them become one.
        QCOMPARE(full_paints_, before);
        QTRY_COMPARE(full_paints_, before + 1);
        QTRY_VERIFY(paints_settled(box_.get())); // nothing more is queued
        // Checked again after the queue has drained, since a second paint could have followed the
        // one just waited for.
        QCOMPARE(full_paints_, before + 1);
    }

    void resizing_a_shown_box_paints_the_new_size() {
        const int before = full_paints_;
        box_->resize(200, 100);
        QCOMPARE(box_->surface().size(), QSize(200, 100));
        // The number of paints is left open; the last pixel below shows that the new size was
        // covered.
        QVERIFY(full_paints_ > before);
        QCOMPARE(at(199, 99), qRgb(100, 110, 120));
    }

    void text_is_drawn_in_a_cell_filled_with_the_brush() {
        auto& c = box_->surface_canvas();
        c.set_brush_colour(colour_aqua);
        c.set_font("Arial", 16, colour_navy);
        // Measured after set_font(), as the size depends on the font. The checks below take it for
        // the extent of the cell that text_out fills.
        const horavia::text_size size = c.measure_text("Locked");
        QVERIFY(size.width > 0);
        QVERIFY(size.height > 0);
        QCOMPARE(c.measure_text("").width, 0);

        // Below row 145 and left of column 218, so the cell's surroundings have the lower left
        // quarter's colour.
        const int x = 100, y = 200;
        c.text_out(x, y, "Locked");
        QCOMPARE(at(x, y), to_qrgb(colour_aqua));
        // The cell ends at width - 1 and height - 1; the pixel one step further on both axes must
        // still be the picture's.
        QCOMPARE(at(x + size.width - 1, y + size.height - 1), to_qrgb(colour_aqua));
        QCOMPARE(at(x - 1, y), qRgb(70, 80, 90)); // the picture's lower left quarter
        QCOMPARE(at(x + size.width, y + size.height), qRgb(70, 80, 90));
        // Smoothed letter edges blend navy with aqua, so the search is for at least one pixel of
        // pure navy.
        bool navy_seen = false;
        for (int j = y; j < y + size.height && !navy_seen; ++j) {
            for (int i = x; i < x + size.width && !navy_seen; ++i)
                navy_seen = at(i, j) == to_qrgb(colour_navy);
        }
        QVERIFY(navy_seen);

        // Unlocked: the same word in aqua on aqua leaves a plain aqua box.
        c.set_font("Arial", 16, colour_aqua);
        // The brush is still aqua, so the cell is filled again and must cover the navy letters
        // entirely, including their blended edges.
        c.text_out(x, y, "Locked");
        for (int j = y; j < y + size.height; ++j) {
            for (int i = x; i < x + size.width; ++i)
                QCOMPARE(at(i, j), to_qrgb(colour_aqua));
        }
        QTRY_COMPARE(on_screen(box_.get()).pixel(x + 5, y + 5), to_qrgb(colour_aqua));
    }

    void the_pointer_is_reported_in_box_pixels() {
        QSignalSpy moves(box_.get(), &paint_box::mouse_moved);
        QTest::mouseMove(box_.get(), QPoint(30, 40));
        // The last report is the one compared, as the pointer may cause more than one.
        QTRY_VERIFY(!moves.isEmpty());
        QCOMPARE(moves.last().at(0).toInt(), 30);
        QCOMPARE(moves.last().at(1).toInt(), 40);
    }

    void a_left_click_clicks_and_a_right_click_does_not() {
        QSignalSpy clicks(box_.get(), &paint_box::clicked);
        QTest::mouseClick(box_.get(), Qt::LeftButton, {}, QPoint(50, 60));
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(box_.get(), Qt::RightButton, {}, QPoint(70, 80));
        // Still 1, the count left by the left click.
        QCOMPARE(clicks.count(), 1);
    }

    void the_hint_goes_once_the_pointer_moves_on() {
        box_->setToolTip(QStringLiteral("Click to lock/unlock."));
        // Puts the real pointer where the event below says it rests, so that the later move is a
        // move away from the hint.
        QCursor::setPos(box_->mapToGlobal(QPoint(100, 100)));
        QHelpEvent rest(QEvent::ToolTip, QPoint(100, 100), box_->mapToGlobal(QPoint(100, 100)));
        // Sent directly, which spares the test the delay before a hint normally appears.
        QApplication::sendEvent(box_.get(), &rest);
        QTRY_VERIFY(QToolTip::isVisible());
        QTest::mouseMove(box_.get(), QPoint(140, 100));
        // Polled because a hint may take a moment to hide after it is told to.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void a_press_released_outside_is_no_click() {
        QSignalSpy clicks(box_.get(), &paint_box::clicked);
        QTest::mousePress(box_.get(), Qt::LeftButton, {}, QPoint(50, 60));
        // x = 500 lies beyond the box's width of 437. The release still goes to the box that took
        // the press, so it is the box that must tell this from a click.
        QTest::mouseRelease(box_.get(), Qt::LeftButton, {}, QPoint(500, 60));
        QCOMPARE(clicks.count(), 0);
    }
};

// Supplies a main() with a QApplication, which widgets need to exist before any is created.
QTEST_MAIN(tst_paint_box)
#include "tst_paint_box.moc"
