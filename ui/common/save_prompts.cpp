// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_prompts.h"

#include "application_title.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

QString askSavePath(QWidget *parent, const QString &caption, const QString &suggestedName, const QString &filter,
                    QString *selectedFilter)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QFileDialog::getSaveFileName(parent, caption, QDir(folder).filePath(suggestedName), filter, selectedFilter);
}

} // namespace

QString askSavePath(QWidget *parent, const QString &caption, const QString &suggestedName, const QString &filter)
{
    return askSavePath(parent, caption, suggestedName, filter, nullptr);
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
    const QString path = askSavePath(parent, caption, suggestedName, filters.join(QStringLiteral(";;")), &chosen);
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
