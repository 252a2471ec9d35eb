#include "ScrollableHost.h"

#include "ErrorManager.h"
#include "ScrollablePage.h"

#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

// A field counts as in view when its top lies this many pixels above the horizontal bar or more.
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
    SetupScrollBar(scrolVert, page->MaxHeight(), height());
    SetupScrollBar(scrolHors, page->MaxWidth(), width());

    connect(scrolVert, &QScrollBar::valueChanged, this, [this](int value) {
        ErrorManager::instance().HandleErrorsOf([this, value] {
            m_Top = value;
            MoveControl();
        });
    });
    connect(scrolHors, &QScrollBar::valueChanged, this, [this](int value) {
        ErrorManager::instance().HandleErrorsOf([this, value] {
            m_Left = value;
            MoveControl();
        });
    });
    connect(page, &ScrollablePage::OnScrollToTop, this,
            [this](int topVal) { ErrorManager::instance().HandleErrorsOf([this, topVal] { ScrollToTop(topVal); }); });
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
    m_page->resize(width(), m_page->height());
    scrolVert->setGeometry(Visual(QRect(width() - BarThickness, 0, BarThickness, height() - BarThickness)));
    scrolHors->setGeometry(Visual(QRect(0, height() - BarThickness, width() - BarThickness, BarThickness)));
    SetupScrollBar(scrolVert, m_page->MaxHeight(), height());
    SetupScrollBar(scrolHors, m_page->MaxWidth(), width());
    MoveControl();
}

void ScrollableHost::MoveControl()
{
    // The visible part of the page always ends at the bars.
    m_page->setGeometry(Visual(QRect(-m_Left, -m_Top, m_Left + width() - BarThickness, m_Top + height() - BarThickness)));
}

QRect ScrollableHost::Visual(const QRect& leftToRight) const
{
    // Read from right to left, the bars stand on the left and the page scrolls from its right edge.
    return QStyle::visualRect(layoutDirection(), rect(), leftToRight);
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
    const int bottom = height() - BarThickness - ViewBottomMargin;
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
