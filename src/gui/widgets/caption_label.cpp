/*
 * Paints the label's text through the style with mnemonics on, so "&" becomes an underline.
 */
#include "gui/widgets/caption_label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace horavia {

void caption_label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextShowMnemonic;
    // Where the style hides shortcut underlines, the "&" is still dropped, just without its line.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

} // namespace horavia
