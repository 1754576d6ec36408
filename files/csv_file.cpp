#include "csv_file.h"

#include "csv_record.h"

#include <QSaveFile>

std::optional<SaveFailure> writeCsvFile(const QString &path, const QStringList &header, qsizetype count,
                                        const std::function<QStringList(qsizetype)> &record)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SaveFailure{path, file.errorString()};

    bool written = file.write(csvRecord(header)) >= 0;
    for (qsizetype i = 0; written && i < count; ++i)
        written = file.write(csvRecord(record(i))) >= 0;
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return SaveFailure{path, reason};
    }
    // The last buffered bytes are written here, and the file takes its name only if they all were.
    if (!file.commit())
        return SaveFailure{path, file.errorString()};
    return std::nullopt;
}
