#include "background_work.h"

#include <QApplication>
#include <QEvent>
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
        case QEvent::Close:
            break;
        default:
            return false;
        }
        if (m_dialog && isInDialog(watched))
            return false;
        // Shortcuts are tried before the key is delivered; an accepted override stops them.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        else
            event->ignore();
        return true;
    }

private:
    // The dialog's window, its widgets, and its Escape shortcut.
    bool isInDialog(QObject *watched) const
    {
        if (watched == m_dialog->windowHandle())
            return true;
        for (QObject *object = watched; object; object = object->parent()) {
            if (object == m_dialog)
                return true;
        }
        return false;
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
        deleteLater();
        finished();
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
};

} // namespace

void startInBackground(QWidget *window, const QString &label, std::function<void(WorkProgress &)> work,
                       std::function<void()> finished)
{
    new BackgroundWork(window, label, std::move(work), std::move(finished));
}
