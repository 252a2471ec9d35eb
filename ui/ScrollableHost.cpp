#include "ScrollableHost.h"

#include "ErrorManager.h"
#include "HandledConnection.h"
#include "ScrollablePage.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// A field counts as in view when its top lies this many pixels above the view's bottom or more.
constexpr int ViewBottomMargin = 10;

// The program rounds halves to even.
int Round(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

}

ScrollableHost::ScrollableHost(ScrollablePage* page, const QString& pageName, QWidget* parent)
    : QWidget(parent),
      m_page(page),
      scrolVert(new QScrollBar(Qt::Vertical, this)),
      scrolHors(new QScrollBar(Qt::Horizontal, this))
{
    scrolVert->setObjectName(QStringLiteral("scrolVert"));
    scrolHors->setObjectName(QStringLiteral("scrolHors"));
    page->setParent(this);
    page->setObjectName(pageName);
    page->show();
    scrolVert->raise();
    scrolHors->raise();
    setMinimumSize(2 * BarThickness, 2 * BarThickness);

    page->setWndMessageReader(this);
    page->installEventFilter(this);
    GuardBoxesFromTheWheel();
    LayOut();

    ConnectHandled(scrolVert, &QScrollBar::valueChanged, this, [this](int value) {
        m_Top = value;
        MoveControl();
    });
    ConnectHandled(scrolHors, &QScrollBar::valueChanged, this, [this](int value) {
        m_Left = value;
        MoveControl();
    });
    ConnectHandled(page, &ScrollablePage::OnScrollToTop, this, &ScrollableHost::ScrollToTop);
}

void ScrollableHost::UpdateData(bool bFromUI)
{
    m_page->UpdateData(bFromUI);
}

const GlosselFile& ScrollableHost::LangSet() const
{
    return m_page->LangSet();
}

void ScrollableHost::setLangSet(const GlosselFile& langSet)
{
    m_page->setLangSet(langSet);
    // The new texts may need another size of page, and of host.
    LayOut();
    updateGeometry();
}

void ScrollableHost::ScrollToStart()
{
    scrolVert->setValue(0);
    scrolHors->setValue(0);
}

void ScrollableHost::OnKeyDown(int KeyCode)
{
    if (KeyCode == Qt::Key_PageUp)
        PageVertically(-1);
    else if (KeyCode == Qt::Key_PageDown)
        PageVertically(1);
}

void ScrollableHost::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ErrorManager::instance().HandleErrorsOf([this] { LayOut(); });
}

void ScrollableHost::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        ErrorManager::instance().HandleErrorsOf([this] { LayOut(); });
}

bool ScrollableHost::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return QWidget::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (watched == m_page)
        return ScrollByWheel(wheel);
    // Otherwise it is one of the page's boxes that the wheel would step: it takes the turn only
    // while the user works in it, for the page moves under a still pointer and a box arriving
    // under it must not change.
    if (!static_cast<QWidget*>(watched)->hasFocus()) {
        ScrollByWheel(wheel);
        wheel->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ScrollableHost::GuardBoxesFromTheWheel()
{
    for (QWidget* box : m_page->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractSpinBox*>(box) && !qobject_cast<QComboBox*>(box))
            continue;
        // Nor does a turn over the box give it the focus, which would let the next notch step it.
        if ((box->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(this);
    }
}

bool ScrollableHost::ScrollByWheel(QWheelEvent* wheel)
{
    // The page is the host's view: a turn over it scrolls as one over the bar does, by lines of text.
    const QPoint turn = wheel->angleDelta();
    QScrollBar* bar = std::abs(turn.x()) > std::abs(turn.y()) ? scrolHors : scrolVert;
    if (bar->isHidden() || !bar->isEnabled())
        return false;
    QCoreApplication::sendEvent(bar, wheel);
    wheel->accept();
    return true;
}

void ScrollableHost::SetupScrollBar(QScrollBar* bar, double content, int visible)
{
    const int contentPixels = Round(content);
    const int oldValue = bar->value();
    const double ratio = oldValue != 0 ? static_cast<double>(bar->maximum()) / oldValue : 0;
    if (visible < contentPixels) {
        // The page step shrinks as the range grows, so that the thumb stays in proportion.
        const int range = contentPixels - visible;
        const double pagesPerView = static_cast<double>(range) / visible + 1;
        bar->setMaximum(range);
        bar->setMinimum(0);
        bar->setPageStep(Round(visible / pagesPerView));
        bar->setValue(oldValue != 0 ? Round(range / ratio) : 0);
        bar->setEnabled(true);
    } else {
        bar->setMaximum(contentPixels);
        bar->setMinimum(0);
        bar->setPageStep(contentPixels);
        bar->setValue(0);
        bar->setEnabled(false);
    }
}

void ScrollableHost::LayOut()
{
    // The horizontal bar shows only when the page is wider than the room beside the vertical one.
    scrolHors->setVisible(m_page->MaxWidth() > width() - BarThickness);
    // Under a right-to-left language the bars stand mirrored: the vertical one on the left.
    const QRect vertical(width() - BarThickness, 0, BarThickness, ViewHeight());
    const QRect horizontal(0, height() - BarThickness, width() - BarThickness, BarThickness);
    scrolVert->setGeometry(QStyle::visualRect(layoutDirection(), rect(), vertical));
    scrolHors->setGeometry(QStyle::visualRect(layoutDirection(), rect(), horizontal));
    // The ranges count the room the bars leave, so that the page's far edge can be reached.
    SetupScrollBar(scrolVert, m_page->MaxHeight(), ViewHeight());
    SetupScrollBar(scrolHors, m_page->MaxWidth(), width() - BarThickness);
    // An arrow of a bar, or a line of the wheel's turn, moves the view by a line of the page's text.
    const int line = m_page->fontMetrics().lineSpacing();
    scrolVert->setSingleStep(line);
    scrolHors->setSingleStep(line);
    MoveControl();
}

int ScrollableHost::ViewHeight() const
{
    return height() - (scrolHors->isHidden() ? 0 : BarThickness);
}

void ScrollableHost::MoveControl()
{
    // The visible part of the page always ends at the bars; a page that lays itself out keeps
    // its minimum size.
    const int viewWidth = width() - BarThickness;
    const QSize size(std::max(m_Left + viewWidth, m_page->minimumWidth()),
                     std::max(m_Top + ViewHeight(), m_page->minimumHeight()));
    // Scrolled sideways, the page's reading start moves out of view: its left edge, or its right
    // one under a right-to-left language.
    const int left = isRightToLeft() ? width() + m_Left - size.width() : -m_Left;
    m_page->setGeometry(QRect(QPoint(left, -m_Top), size));
}

void ScrollableHost::PageVertically(int pages)
{
    if (!scrolVert->isEnabled())
        return;
    scrolVert->setValue(std::clamp(scrolVert->value() + pages * scrolVert->pageStep(), scrolVert->minimum(),
                                   scrolVert->maximum()));
}

void ScrollableHost::ScrollToTop(int topVal)
{
    // Pages towards the field until its top is in view; stops as well when a page step no longer
    // moves the view or would turn back, which happens only for a field no position can show.
    const int bottom = ViewHeight() - ViewBottomMargin;
    int direction = 0;
    while (true) {
        const int rel = topVal - m_Top;
        if (rel >= 0 && rel <= bottom)
            return;
        const int step = rel < 0 ? -1 : 1;
        if (direction != 0 && step != direction)
            return;
        direction = step;
        const int before = scrolVert->value();
        PageVertically(step);
        if (scrolVert->value() == before)
            return;
    }
}
