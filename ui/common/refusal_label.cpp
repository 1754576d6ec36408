#include "refusal_label.h"

#include <QLabel>

QLabel *refusalLabel(const char *objectName)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1StringView(objectName));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xb0, 0x1c, 0x1c));
    label->setPalette(palette);
    label->hide();
    return label;
}

void showRefusal(QLabel *label, const QString &refusal)
{
    label->setText(refusal);
    label->setVisible(!refusal.isEmpty());
}
