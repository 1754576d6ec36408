// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A strict reader of RFC 4180 CSV for the tests, independent of the program's writer.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace {

using Records = QList<QStringList>;

// A strict reader of RFC 4180: every record ends in CR LF, a quoted field may hold anything with
// its quotes doubled, and an unquoted one holds no quote, CR or LF. Gives nothing for anything else.
// Fields are apart by commas, or by the separator given (a semicolon for decimal commas).
std::optional<Records> readCsv(const QByteArray &bytes, QChar separator = u',')
{
    const QString text = QString::fromUtf8(bytes);
    Records records;
    QStringList record;
    QString field;
    qsizetype i = 0;
    const auto at = [&text](qsizetype k) { return k < text.size() ? text[k] : QChar(); };
    while (i < text.size()) {
        if (at(i) == u'"') {
            for (++i;; ++i) {
                if (i >= text.size())
                    return std::nullopt;
                if (at(i) == u'"') {
                    if (at(i + 1) != u'"')
                        break;
                    ++i;
                }
                field += at(i);
            }
            ++i;
        } else {
            while (i < text.size() && at(i) != separator && at(i) != u'\r') {
                if (at(i) == u'"' || at(i) == u'\n')
                    return std::nullopt;
                field += at(i++);
            }
        }
        record << std::exchange(field, QString());
        if (at(i) == separator) {
            ++i;
        } else if (at(i) == u'\r' && at(i + 1) == u'\n') {
            records << std::exchange(record, QStringList());
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    if (!record.isEmpty())
        return std::nullopt;
    return records;
}

std::optional<Records> readCsvFile(const QString &path, QChar separator = u',')
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readCsv(file.readAll(), separator);
}

} // namespace
