#pragma once

// Answers the modal dialogs of an action for the window tests.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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
// dialog gets `path` (and Yes to replacing it), a message box is read and closed with OK.
class ModalAnswer : public QObject
{
public:
    explicit ModalAnswer(QString path = {})
        : m_path(std::move(path))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswer::answer);
        m_timer.start(10);
    }

    ShownBox box;

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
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

    void replace()
    {
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (question && question->button(QMessageBox::Yes))
            question->button(QMessageBox::Yes)->click();
        else
            QTimer::singleShot(10, this, &ModalAnswer::replace);
    }

    QString m_path;
    QTimer m_timer;
};

} // namespace
