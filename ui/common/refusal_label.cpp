// SPDX-License-Identifier: GPL-3.0-or-later
#include "refusal_label.h"

#include "contrast.h"
#include "spoken_notice.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>

namespace {

// The red of a refusal on a light window; on a dark one, the same red made lighter.
constexpr QColor refusalRed(0xb0, 0x1c, 0x1c);

// Its words in red that reads on the window behind them, whatever its palette, light or dark,
// and again when the palette changes.
class RefusalLabel : public QLabel
{
public:
    RefusalLabel() { followPalette(); }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            followPalette();
        QLabel::changeEvent(event);
    }

private:
    void followPalette()
    {
        // Setting the colour changes the palette again, which then finds it set.
        QPalette palette = this->palette();
        bool changed = false;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor colour = refusalColour(palette, group);
            if (palette.color(group, QPalette::WindowText) != colour) {
                palette.setColor(group, QPalette::WindowText, colour);
                changed = true;
            }
        }
        if (changed)
            setPalette(palette);
    }
};

} // namespace

QColor refusalColour(const QPalette &palette, QPalette::ColorGroup group)
{
    return readableOn(refusalRed, {palette.color(group, QPalette::Window)});
}

QLabel *refusalLabel(const char *objectName)
{
    auto *label = new RefusalLabel;
    label->setObjectName(QLatin1StringView(objectName));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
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
