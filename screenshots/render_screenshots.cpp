// Renders the window for the documentation: once with a filled result list, once with a message
// box over it, each to a PNG file in the folder given on the command line.
#include "application_title.h"
#include "loan_calculator_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void fill(LoanCalculatorWindow &window, const char *years, const char *amount, const char *firstRate,
          const char *lastRate, const char *rateStep)
{
    window.findChild<QComboBox *>(QStringLiteral("cboYears"))->setEditText(QLatin1StringView(years));
    window.findChild<QLineEdit *>(QStringLiteral("txtLoanAmount"))->setText(QLatin1StringView(amount));
    window.findChild<QComboBox *>(QStringLiteral("cboFirstRate"))->setEditText(QLatin1StringView(firstRate));
    window.findChild<QComboBox *>(QStringLiteral("cboLastRate"))->setEditText(QLatin1StringView(lastRate));
    window.findChild<QComboBox *>(QStringLiteral("cboRateStep"))->setEditText(QLatin1StringView(rateStep));
}

bool save(const QPixmap &picture, const QString &path)
{
    if (picture.save(path))
        return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const auto calculate = [](LoanCalculatorWindow &w) { return w.findChild<QPushButton *>(QStringLiteral("cmdCalculate")); };

    LoanCalculatorWindow window;
    window.show();
    fill(window, "5", "10000", "5", "6", "0.5");
    calculate(window)->click();
    if (!save(window.grab(), folder.filePath(QStringLiteral("main-window.png"))))
        return 1;

    // The message box is modal: it is grabbed and closed from a timer while the press waits on it.
    // Without a window manager there is no desktop to grab, so the box is drawn over the window.
    bool saved = false;
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (box) {
            QPixmap picture = window.grab();
            const QPixmap boxPicture = box->grab();
            QPainter painter(&picture);
            const QRect place(QPoint((window.width() - box->width()) / 2, (window.height() - box->height()) / 2),
                              box->size());
            painter.drawPixmap(place, boxPicture);
            painter.setPen(window.palette().color(QPalette::Dark));
            painter.drawRect(place.adjusted(0, 0, -1, -1));
            painter.end();
            saved = save(picture, folder.filePath(QStringLiteral("message.png")));
        }
        if (box)
            box->close();
    });
    fill(window, "5", "10000", "6", "5", "0.5");
    calculate(window)->click();
    return saved ? 0 : 1;
}
