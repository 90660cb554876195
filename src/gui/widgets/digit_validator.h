#pragma once
// Holds an edit to what its keys may type: ASCII digits, after at most one
// leading blank (the blank that deleting the digit after it leaves). Pasted and
// dropped text that holds anything else is refused whole, as typing it would be.
// A plain scan in place of a regular expression, whose engine would be loaded
// at start for this alone.

#include <QValidator>

namespace horavia {

class digit_validator final : public QValidator {
public:
    explicit digit_validator(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;
};

} // namespace horavia
