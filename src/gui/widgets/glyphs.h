#pragma once
// The small pictures on the OK and Cancel buttons of the dialogs: 18 by 18
// pixels, with a grey outline for a disabled button.

#include <QIcon>

namespace horavia {

QIcon ok_glyph();     // a green check mark
QIcon cancel_glyph(); // a red cross

} // namespace horavia
