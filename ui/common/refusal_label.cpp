// SPDX-License-Identifier: GPL-3.0-or-later
#include "refusal_label.h"

#include "spoken_notice.h"

#include <QAccessible>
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

void showRefusal(QLabel *label, const QString &refusal, QWidget *field, RefusalRepeat repeat)
{
    const bool isNew = !refusal.isEmpty() && (label->isHidden() || label->text() != refusal);
    label->setText(refusal);
    label->setVisible(!refusal.isEmpty());
    if (field && field->accessibleDescription() != refusal)
        field->setAccessibleDescription(refusal);
    if (refusal.isEmpty() || !(isNew || repeat == RefusalRepeat::Always))
        return;
    // Said after the field's name, as its label gives it, so that a refusal of a field other than
    // the one with the focus is not taken for that one's.
    QString words = refusal;
    if (field) {
        if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field)) {
            const QString name = accessible->text(QAccessible::Name);
            if (!name.isEmpty())
                words = name + QStringLiteral(": ") + refusal;
        }
    }
    SpokenNotice::say(label, words);
}
