#include "save_prompts.h"

#include "application_title.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

QString askSavePath(QWidget *parent, const QString &caption, const QString &suggestedName, const QString &filter)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QFileDialog::getSaveFileName(parent, caption, QDir(folder).filePath(suggestedName), filter);
}

void showProblem(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle, message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
