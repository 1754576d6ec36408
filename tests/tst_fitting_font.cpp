// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting_font.h"

#include <QFontInfo>
#include <QTest>

#include <algorithm>

// The fitting against texts whose width is worked out from the font asked for rather than
// measured: in proportion to the stretch and the pixel size, and wider by `narrowFace` in any
// narrowed font, as where the family has a narrower face of its own whose letters are a little
// wider than the stretch says.
class FittingFontTest : public QObject
{
    Q_OBJECT

private slots:
    void fitsOrReachesTheLimits_data()
    {
        QTest::addColumn<int>("usualPixels");
        QTest::addColumn<int>("smallestPixels");
        QTest::addColumn<qreal>("usualShare");
        QTest::addColumn<qreal>("narrowFace");
        QTest::newRow("fits as it is") << 12 << 9 << 0.98 << 1.0;
        QTest::newRow("a little wide") << 12 << 9 << 1.05 << 1.0;
        QTest::newRow("narrowed, in proportion") << 12 << 9 << 1.22 << 1.0;
        QTest::newRow("narrowed, in a narrower face") << 12 << 9 << 1.22 << 1.035;
        QTest::newRow("narrowed, in a face wider than aimed for") << 12 << 9 << 1.22 << 1.08;
        QTest::newRow("made smaller") << 16 << 9 << 1.5 << 1.0;
        QTest::newRow("made smaller, in a narrower face") << 12 << 11 << 1.39 << 1.035;
        QTest::newRow("at the smallest, narrowed further") << 12 << 11 << 1.41 << 1.035;
        QTest::newRow("too wide at any size") << 12 << 11 << 3.0 << 1.0;
        QTest::newRow("usual font below the smallest") << 8 << 11 << 1.2 << 1.0;
    }

    void fitsOrReachesTheLimits()
    {
        QFETCH(int, usualPixels);
        QFETCH(int, smallestPixels);
        QFETCH(qreal, usualShare);
        QFETCH(qreal, narrowFace);
        QFont usual;
        usual.setPixelSize(usualPixels);
        constexpr int unstretched = QFont::Unstretched;
        const auto share = [&](const QFont &font) {
            const int stretch = font.stretch() > 0 ? font.stretch() : unstretched;
            return usualShare * stretch / unstretched * font.pixelSize() / usualPixels
                * (stretch < unstretched ? narrowFace : 1);
        };

        const QFont fitted = fittingFont(usual, smallestPixels, share);
        if (usualShare <= 1) {
            QCOMPARE(fitted, usual);
            return;
        }
        const int smallest = std::min(smallestPixels, usualPixels);
        QVERIFY2(fitted.pixelSize() >= smallest && fitted.pixelSize() <= usualPixels, qPrintable(fitted.toString()));
        QVERIFY2(fitted.stretch() >= 70 && fitted.stretch() < unstretched, qPrintable(fitted.toString()));
        // Made smaller only once narrowed as far as it goes at its size.
        if (fitted.pixelSize() < usualPixels)
            QVERIFY2(fitted.stretch() <= QFont::Condensed, qPrintable(fitted.toString()));
        const bool atTheLimits = fitted.pixelSize() == smallest && fitted.stretch() == 70;
        if (!atTheLimits) {
            // The texts fit, and the font is not made needlessly small: the widest text still
            // takes most of its place.
            QVERIFY2(share(fitted) <= 1, qPrintable(QString::number(share(fitted))));
            QVERIFY2(share(fitted) > 0.9, qPrintable(QString::number(share(fitted))));
        }
    }
};

QTEST_MAIN(FittingFontTest)
#include "tst_fitting_font.moc"
