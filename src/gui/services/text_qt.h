#pragma once
// Conversions between the core's texts and Qt's: the core speaks UTF-8 in
// std::string, the data files hold Windows-1252 bytes.

#include <QString>

#include <string>

namespace horavia {

inline QString to_qstring(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

inline std::string to_utf8(const QString& text) {
    return text.toStdString();
}

} // namespace horavia
