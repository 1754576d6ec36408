// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QStringList>

// The texts of a chart's scene that show cut short: Qt Charts ends what does not fit its room
// with "...".
inline QStringList textsCutShort(const QGraphicsScene &scene)
{
    QStringList texts;
    for (const QGraphicsItem *item : scene.items()) {
        const auto *text = qgraphicsitem_cast<const QGraphicsTextItem *>(item);
        if (text && text->isVisible()
            && (text->toPlainText().contains(QStringLiteral("...")) || text->toPlainText().contains(QChar(0x2026))))
            texts << text->toPlainText();
    }
    return texts;
}

inline QStringList textsCutShort(const QChartView &chart)
{
    return textsCutShort(*chart.scene());
}
