// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace {

QAccessibleInterface *noticeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(SpokenNotice::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget *window)
    : QWidget(window)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("spokenNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void SpokenNotice::say(QWidget *widget, const QString &words)
{
    if (words.isEmpty())
        return;
    QWidget *window = widget->window();
    auto *notice = window->findChild<SpokenNotice *>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new SpokenNotice(window);
    if (notice->m_waiting.isEmpty())
        QTimer::singleShot(0, notice, &SpokenNotice::speak);
    notice->m_waiting << words;
}

void SpokenNotice::speak()
{
    setAccessibleName(m_waiting.join(u' '));
    m_waiting.clear();
    // Shown within a hidden window, the notice would not come into view, and nothing is said.
    show();
    // The screen reader reads the name when it comes to the event, which the name outlives.
    hide();
}
