#include "csv_file.h"

#include "csv_record.h"

#include <QDir>
#include <QSaveFile>

namespace {

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("Could not save \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

std::optional<QString> writeCsvFile(const QString &path, const QStringList &header, qsizetype count,
                                    const std::function<QStringList(qsizetype)> &record)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());

    bool written = file.write(csvRecord(header)) >= 0;
    for (qsizetype i = 0; written && i < count; ++i)
        written = file.write(csvRecord(record(i))) >= 0;
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(path, reason);
    }
    // The last buffered bytes are written here, and the file takes its name only if they all were.
    if (!file.commit())
        return failure(path, file.errorString());
    return std::nullopt;
}
