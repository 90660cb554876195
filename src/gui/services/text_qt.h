#pragma once
// Conversions between the core's texts and Qt's: the core speaks UTF-8 in
// std::string, the data files hold Windows-1252 bytes.

#include <QString>

#include <string>

#include "platform/text_codec.h"

namespace horavia {

inline QString to_qstring(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

inline std::string to_utf8(const QString& text) {
    return text.toStdString();
}

// Windows-1252 bytes as read from a data file.
inline QString cp1252_to_qstring(const std::string& bytes) {
    return QString::fromStdString(cp1252_to_utf8(bytes));
}

} // namespace horavia
