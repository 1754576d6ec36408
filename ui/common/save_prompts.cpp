// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_prompts.h"

#include "application_title.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include <array>

namespace {

// The folder where a file of each kind was last saved, kept for this run only: the next run
// starts from the documents folder again.
QString &lastFolder(SavedFileKind kind)
{
    static std::array<QString, 2> folders;
    return folders.at(std::size_t(kind));
}

QString startingFolder(SavedFileKind kind)
{
    // A folder removed since is passed over.
    if (const QString &last = lastFolder(kind); !last.isEmpty() && QDir(last).exists())
        return last;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return folder;
}

QString askSavePath(QWidget *parent, SavedFileKind kind, const QString &caption, const QString &suggestedName,
                    const QString &filter, QString *selectedFilter)
{
    const QString path = QFileDialog::getSaveFileName(
        parent, caption, QDir(startingFolder(kind)).filePath(suggestedName), filter, selectedFilter);
    if (!path.isEmpty())
        lastFolder(kind) = QFileInfo(path).absolutePath();
    return path;
}

} // namespace

QString askSavePath(QWidget *parent, SavedFileKind kind, const QString &caption, const QString &suggestedName,
                    const QString &filter)
{
    return askSavePath(parent, kind, caption, suggestedName, filter, nullptr);
}

CsvSaveChoice askCsvSavePath(QWidget *parent, const QString &caption, const QString &suggestedName,
                             const QLocale &locale)
{
    const QList<CsvFileType> types = csvFileTypes(locale);
    QStringList filters;
    for (const CsvFileType &type : types)
        filters << type.name;
    filters << QCoreApplication::translate("SavePrompts", "All files (*)");
    QString chosen = filters.first();
    const QString path =
        askSavePath(parent, SavedFileKind::Csv, caption, suggestedName, filters.join(QStringLiteral(";;")), &chosen);
    // All files saves in the first form, the region's own.
    CsvForm form = types.first().form;
    for (const CsvFileType &type : types) {
        if (type.name == chosen)
            form = type.form;
    }
    return {path, form};
}

void showProblem(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle, message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
