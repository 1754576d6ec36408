// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_edit_focus.h"

#include <QAccessible>
#include <QEvent>
#include <QLineEdit>

namespace {

class CaretAfterFocus : public QObject
{
public:
    explicit CaretAfterFocus(QLineEdit *edit)
        : QObject(edit)
        , m_edit(edit)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window tells of the focus once this event has been handled: the caret comes after.
        if (watched == m_edit && event->type() == QEvent::FocusIn) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (QAccessible::isActive() && m_edit->hasFocus()) {
                        QAccessibleTextCursorEvent caret(m_edit, m_edit->cursorPosition());
                        QAccessible::updateAccessibility(&caret);
                    }
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_edit;
};

} // namespace

void keepFocusHeard(QLineEdit *edit)
{
    new CaretAfterFocus(edit);
}
