#pragma once

#include "IWndMessageReader.h"

#include <QPointer>
#include <QWidget>

class GlosselFile;
class QScrollBar;
class ScrollablePage;

// Shows one editing page taller or wider than its room, behind a vertical and a horizontal
// scroll bar laid out by hand in pixels: pages the view on PageUp and PageDown pressed in any
// registered input of the page, scrolls a field into view when it gets the focus, and passes the
// copy of data and the language file through to the page.
class ScrollableHost : public QWidget, public IWndMessageReader {
    Q_OBJECT

public:
    // Twips are the unit the windows are designed in; the hosts lay out in pixels.
    static constexpr int TwipsPerPixel = 15;
    static constexpr int BarThickness = 315 / TwipsPerPixel;

    void UpdateData(bool bFromUI);
    const GlosselFile& LangSet() const;
    void setLangSet(const GlosselFile& langSet);

    // Pages the view on PageUp and PageDown; other keys are left alone.
    void OnKeyDown(int KeyCode) override;

protected:
    // Takes the page as its child under the given name and sets the bars up for its size.
    ScrollableHost(ScrollablePage* page, const QString& pageName, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetupScrollBar(QScrollBar* bar, double content, int visible);
    void LayOut();
    void MoveControl();
    // The rectangle as placed in the host's reading direction.
    QRect Visual(const QRect& leftToRight) const;
    // Moves the vertical bar by whole pages within its range; a page that fits does not move.
    void PageVertically(int pages);
    void ScrollToTop(int topVal);

    QPointer<ScrollablePage> m_page;
    QScrollBar* scrolVert;
    QScrollBar* scrolHors;
    int m_Top = 0;
    int m_Left = 0;
};
