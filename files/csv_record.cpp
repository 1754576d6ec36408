// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_record.h"

namespace {

bool needsQuotes(const QString &field)
{
    for (const QChar c : field) {
        // Both separators count, so a field is quoted whichever separator the record uses: "a;b"
        // is quoted even in a comma-separated record.
        if (c == u',' || c == u';' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    }
    return false;
}

} // namespace

QByteArray csvRecord(const QStringList &fields, QChar separator)
{
    QString record;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += separator;
        const QString &field = fields[i];
        if (needsQuotes(field)) {
            QString quoted = field;
            quoted.replace(u'"', QStringLiteral("\"\""));
            record += u'"' + quoted + u'"';
        } else {
            record += field;
        }
    }
    // Every record, the last included, ends with CR LF before the whole is encoded as UTF-8.
    record += QStringLiteral("\r\n");
    return record.toUtf8();
}
