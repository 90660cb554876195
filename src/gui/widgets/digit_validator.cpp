/*
 * Judges the text in one pass, never as Intermediate; empty text and a lone blank are acceptable.
 */
#include "gui/widgets/digit_validator.h"

namespace horavia {

QValidator::State digit_validator::validate(QString& input, int& /*pos*/) const {
    qsizetype i = input.startsWith(QLatin1Char(' ')) ? 1 : 0;
    for (; i < input.size(); ++i) {
        const char16_t c = input.at(i).unicode();
        if (c < u'0' || c > u'9')
            return Invalid;
    }
    return Acceptable;
}

} // namespace horavia
