// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Answers the modal dialogs of an action for the window tests.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// What a message box showed, read before it was closed.
struct ShownBox
{
    bool seen = false;
    bool modal = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons standardButtons;
    qsizetype buttonCount = 0;
};

// Answers the next modal dialog from a timer, while the action that opened it waits: a file
// dialog gets `path` (and Yes to replacing it), first choosing `fileType` among its file types
// if one is given; a print dialog prints to the PDF file `path`; a message box is read and
// closed with OK.
class ModalAnswer : public QObject
{
public:
    explicit ModalAnswer(QString path = {}, QString fileType = {})
        : m_path(std::move(path))
        , m_fileType(std::move(fileType))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswer::answer);
        m_timer.start(10);
    }

    ShownBox box;
    // The folder the file dialog showed when it opened.
    QString folderShown;
    // Whether the file dialog offered `fileType`, and it was chosen.
    bool fileTypeChosen = false;

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            folderShown = dialog->directory().absolutePath();
            // The file type first: choosing one puts its extension on the name typed.
            if (!m_fileType.isEmpty())
                chooseFileType(*dialog);
            dialog->selectFile(m_path);
            // As a user types it, the whole path in the name field: on a machine where no file
            // dialog has been opened before, the dialog's first look at its folder puts the
            // suggested name back after selectFile().
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(m_path);
            // For a file that exists, accept() asks whether to replace it, while this timer waits.
            if (QFile::exists(m_path))
                QTimer::singleShot(10, this, &ModalAnswer::replace);
            static_cast<QDialog *>(dialog)->accept();
        } else if (modal && modal->inherits("QPrintDialog")) {
            // By name, so that the tests of windows that do not print need not link printing.
            printToFile(*static_cast<QDialog *>(modal));
        } else if (auto *shown = qobject_cast<QMessageBox *>(modal)) {
            m_timer.stop();
            box.seen = true;
            box.modal = shown->isModal();
            box.title = shown->windowTitle();
            box.text = shown->text();
            box.format = shown->textFormat();
            box.icon = shown->icon();
            box.standardButtons = shown->standardButtons();
            box.buttonCount = shown->buttons().size();
            shown->button(QMessageBox::Ok)->click();
        }
    }

    // As a user picks it with the keyboard, from the first file type down.
    void chooseFileType(QFileDialog &dialog)
    {
        auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        if (!types)
            return;
        QTest::keyClick(types, Qt::Key_Home);
        while (types->currentText() != m_fileType && types->currentIndex() + 1 < types->count())
            QTest::keyClick(types, Qt::Key_Down);
        fileTypeChosen = types->currentText() == m_fileType;
    }

    // The printer that prints to a PDF file, the file's name, then Print. A dialog without them
    // is cancelled, so that the test goes on to fail rather than wait.
    void printToFile(QDialog &dialog)
    {
        auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        const int toFile = printers ? printers->findText(QStringLiteral("Print to File (PDF)")) : -1;
        if (toFile < 0 || !name || !buttons || !buttons->button(QDialogButtonBox::Ok)) {
            dialog.reject();
            return;
        }
        printers->setCurrentIndex(toFile);
        name->setText(m_path);
        if (QFile::exists(m_path))
            QTimer::singleShot(10, this, &ModalAnswer::replace);
        buttons->button(QDialogButtonBox::Ok)->click();
    }

    void replace()
    {
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (question && question->button(QMessageBox::Yes))
            question->button(QMessageBox::Yes)->click();
        else
            QTimer::singleShot(10, this, &ModalAnswer::replace);
    }

    QString m_path;
    QString m_fileType;
    QTimer m_timer;
};

} // namespace
