// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_frame.h"

#include "contrast.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QPainter>
#include <QPalette>

namespace {

constexpr double leastContrast = 3.0;

bool focusIsWithin(const QWidget *view)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == view || view->isAncestorOf(focus));
}

// Drawn over the view's viewport as a sibling of its own, so that the viewport's scrolling never
// carries the frame along, and an editor inside the viewport leaves it in place. It takes no
// clicks and no focus, and a screen reader does not see it: item views show their cells only.
class FocusFrame : public QWidget
{
public:
    explicit FocusFrame(QAbstractItemView *view)
        : QWidget(view)
        , m_view(view)
        , m_viewport(view->viewport())
    {
        setObjectName(QStringLiteral("focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        m_viewport->installEventFilter(this);
        followViewport();
        connect(qApp, &QApplication::focusChanged, this, [this] { update(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The viewport is compared as it was kept: while the view is being destroyed, its viewport
        // still sends events, and the view is then no longer a view to ask for its viewport.
        if (watched == m_viewport) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
                followViewport();
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override
    {
        if (!focusIsWithin(m_view))
            return;
        QPainter painter(this);
        const QColor colour = focusMarkColour(m_view->palette());
        const auto box = [&painter, &colour](const QRect &rect) {
            painter.fillRect(rect.left(), rect.top(), rect.width(), focusMarkWidth, colour);
            painter.fillRect(rect.left(), rect.bottom() - focusMarkWidth + 1, rect.width(), focusMarkWidth, colour);
            painter.fillRect(rect.left(), rect.top(), focusMarkWidth, rect.height(), colour);
            painter.fillRect(rect.right() - focusMarkWidth + 1, rect.top(), focusMarkWidth, rect.height(), colour);
        };
        box(rect());
        const QModelIndex current = m_view->currentIndex();
        const QItemSelectionModel *selection = m_view->selectionModel();
        if (current.isValid() && !(selection && selection->isSelected(current))) {
            const QRect line = m_view->visualRect(current);
            if (line.height() > 2 * focusMarkWidth)
                box(line);
        }
    }

private:
    void followViewport()
    {
        setGeometry(m_viewport->geometry());
        raise();
    }

    QAbstractItemView *m_view;
    QWidget *m_viewport;
};

} // namespace

QColor focusMarkColour(const QPalette &palette)
{
    const QColor background = palette.color(QPalette::Active, QPalette::Base);
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::Text}) {
        const QColor candidate = palette.color(QPalette::Active, role);
        if (contrastRatio(candidate, background) >= leastContrast)
            return candidate;
    }
    // One of the two always stands at least 4.5:1 from any colour.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void addFocusFrame(QAbstractItemView *view)
{
    new FocusFrame(view);
}
