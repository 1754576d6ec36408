// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the window for the documentation: once with a filled result list, once with a message
// box over it, each to a PNG file in the folder given on the command line.
#include "application_title.h"
#include "loan_calculator_window.h"
#include "window_inputs.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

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
    const auto calculate = [](LoanCalculatorWindow &w) {
        return w.findChild<QPushButton *>(QStringLiteral("cmdCalculate"));
    };

    LoanCalculatorWindow window;
    window.show();
    fillInputs(window, {u"5"_s, u"10000"_s, u"5"_s, u"6"_s, u"0.5"_s});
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
    fillInputs(window, {u"5"_s, u"10000"_s, u"6"_s, u"5"_s, u"0.5"_s});
    calculate(window)->click();
    return saved ? 0 : 1;
}
