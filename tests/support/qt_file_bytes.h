#pragma once
// The byte helpers of file_bytes.h for Qt tests: QString paths and QByteArray
// contents, which QCOMPARE prints when they differ.

#include <QByteArray>
#include <QString>

#include "support/file_bytes.h"

namespace horavia::testing {

inline bool write_bytes(const QString& path, const QByteArray& content) {
    return write_bytes(path.toStdString(), content.toStdString());
}

inline QByteArray read_bytes(const QString& path) {
    return QByteArray::fromStdString(read_bytes(path.toStdString()));
}

} // namespace horavia::testing
