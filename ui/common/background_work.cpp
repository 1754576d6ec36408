// SPDX-License-Identifier: GPL-3.0-or-later
#include "background_work.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {

// Work that ends sooner shows no dialog at all.
constexpr int dialogDelayMs = 400;
constexpr int progressUpdateMs = 100;
constexpr int progressSteps = 1000;

class BackgroundWork : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(BackgroundWork)

public:
    BackgroundWork(QWidget *window, const QString &label, std::function<void(WorkProgress &)> work,
                   std::function<void()> finished)
        : QObject(window)
        , m_window(window)
        , m_label(label)
        , m_work(std::move(work))
        , m_finished(std::move(finished))
    {
        setObjectName(QStringLiteral("backgroundWork"));
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::BusyCursor);

        m_thread = QThread::create([this] { m_work(m_progress); });
        connect(m_thread, &QThread::finished, this, &BackgroundWork::end);
        QTimer::singleShot(dialogDelayMs, this, &BackgroundWork::showDialog);
        connect(&m_updates, &QTimer::timeout, this, &BackgroundWork::showProgress);
        m_thread->start();
    }

    ~BackgroundWork() override
    {
        if (m_thread) {
            m_progress.cancel();
            m_thread->wait();
            delete m_thread;
            stopBlockingInput();
        }
    }

protected:
    // Input to the program's windows is dropped while the work runs; the dialog alone takes it.
    // A modal dialog would do the same, but only once it shows.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            break;
        case QEvent::Close:
            return closeRequested(watched, event);
        default:
            return false;
        }
        if ((m_dialog && isInDialog(watched, m_dialog)) || (m_question && isInDialog(watched, m_question)))
            return false;
        // Shortcuts are tried before the key is delivered; an accepted override stops them.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        else
            event->ignore();
        return true;
    }

private:
    // A dialog's window, its widgets, and its Escape shortcut.
    static bool isInDialog(QObject *watched, const QWidget *dialog)
    {
        if (watched == dialog->windowHandle())
            return true;
        for (QObject *object = watched; object; object = object->parent()) {
            if (object == dialog)
                return true;
        }
        return false;
    }

    // Closing the window the work belongs to, or a window that takes it along, would end the work
    // half done: the user is asked first. Other windows close as ever, and so do the dialogs.
    bool closeRequested(QObject *watched, QEvent *event)
    {
        auto *closing = qobject_cast<QWidget *>(watched);
        if (!closing || !closing->isWindow() || !(closing == m_window->window() || closing->isAncestorOf(m_window)))
            return false;
        if (m_closeWhenDone)
            return false;
        event->ignore();
        // Asked once the close request is over, from the event loop rather than inside the filter.
        if (!m_question)
            QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(closing)] { askToStop(window); });
        return true;
    }

    void askToStop(const QPointer<QWidget> &window)
    {
        if (!window || !m_thread)
            return;
        m_question = new QMessageBox(
            QMessageBox::Question, window->windowTitle(),
            tr("Still at work: %1\nStop it and close the window? A file being saved stays as it was.").arg(m_label),
            QMessageBox::NoButton, window);
        m_question->setObjectName(QStringLiteral("msgStopWork"));
        m_question->setTextFormat(Qt::PlainText);
        QPushButton *stop = m_question->addButton(tr("Stop and Close"), QMessageBox::DestructiveRole);
        stop->setObjectName(QStringLiteral("cmdStopWork"));
        QPushButton *keep = m_question->addButton(tr("Keep Working"), QMessageBox::RejectRole);
        keep->setObjectName(QStringLiteral("cmdKeepWorking"));
        m_question->setDefaultButton(keep);
        m_question->exec();
        const bool stopped = m_question && m_question->clickedButton() == stop;
        delete m_question;
        if (!stopped || !window)
            return;
        if (!m_thread) {
            // The work ended while the user was asked.
            window->close();
            return;
        }
        m_closeWhenDone = window;
        m_progress.cancel();
        if (m_dialog)
            m_dialog->setLabelText(QProgressDialog::tr("Cancelling…"));
    }

    void showDialog()
    {
        if (!m_thread)
            return;
        m_dialog = new QProgressDialog(m_label, QString(), 0, progressSteps, m_window);
        m_dialog->setObjectName(QStringLiteral("dlgWorkProgress"));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        // The bar is set directly: QProgressDialog::setValue() runs the event loop itself.
        m_bar = new QProgressBar;
        m_bar->setRange(0, progressSteps);
        m_dialog->setBar(m_bar);
        // Return does not cancel: only a click on Cancel, or Escape, does.
        auto *cancel = new QPushButton(QProgressDialog::tr("Cancel"));
        cancel->setObjectName(QStringLiteral("cmdCancelWork"));
        cancel->setAutoDefault(false);
        m_dialog->setCancelButton(cancel);
        connect(m_dialog, &QProgressDialog::canceled, this, &BackgroundWork::cancel);
        connect(m_dialog, &QDialog::rejected, this, &BackgroundWork::cancel);
        showProgress();
        m_dialog->show();
        m_updates.start(progressUpdateMs);
    }

    void showProgress()
    {
        const qint64 total = m_progress.total();
        if (m_bar && total > 0)
            m_bar->setValue(int(std::min<qint64>(m_progress.done(), total) * progressSteps / total));
    }

    void cancel()
    {
        m_progress.cancel();
        m_dialog->setLabelText(QProgressDialog::tr("Cancelling…"));
    }

    void stopBlockingInput()
    {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }

    void end()
    {
        m_thread->wait();
        delete std::exchange(m_thread, nullptr);
        m_updates.stop();
        m_bar = nullptr;
        delete m_dialog;
        stopBlockingInput();
        const std::function<void()> finished = std::move(m_finished);
        const QPointer<QWidget> closeWhenDone = m_closeWhenDone;
        deleteLater();
        finished();
        if (closeWhenDone)
            closeWhenDone->close();
    }

    QWidget *m_window;
    QString m_label;
    std::function<void(WorkProgress &)> m_work;
    std::function<void()> m_finished;
    WorkProgress m_progress;
    QThread *m_thread = nullptr;
    QTimer m_updates;
    QPointer<QProgressDialog> m_dialog;
    QProgressBar *m_bar = nullptr;
    // The question asked when a window is closed during the work, while it is open.
    QPointer<QMessageBox> m_question;
    // The window to close once the work, stopped at the user's word, has ended.
    QPointer<QWidget> m_closeWhenDone;
};

} // namespace

void startInBackground(QWidget *window, const QString &label, std::function<void(WorkProgress &)> work,
                       std::function<void()> finished)
{
    new BackgroundWork(window, label, std::move(work), std::move(finished));
}
