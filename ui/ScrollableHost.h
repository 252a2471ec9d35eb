#pragma once

#include "IWndMessageReader.h"

#include <QPointer>
#include <QWidget>

class GlosselFile;
class QScrollBar;
class ScrollablePage;
class QWheelEvent;

// Shows one editing page taller or wider than its room, behind a vertical and, when the page is
// wider than the room, a horizontal scroll bar, both mirrored under a right-to-left language:
// pages the view on PageUp and PageDown pressed in any registered input of the page, scrolls it by
// lines of text with the mouse wheel, scrolls a field into view when it gets the focus, and passes
// the copy of data and the language file through to the page.
class ScrollableHost : public QWidget, public IWndMessageReader {
    Q_OBJECT

public:
    // Twips are the unit the windows are designed in; the hosts lay out in pixels.
    static constexpr int TwipsPerPixel = 15;
    static constexpr int BarThickness = 315 / TwipsPerPixel;

    void UpdateData(bool bFromUI);
    const GlosselFile& LangSet() const;
    void setLangSet(const GlosselFile& langSet);
    // Shows the page from its top and its reading start, as a window just opened shows it.
    void ScrollToStart();

    // Pages the view on PageUp and PageDown; other keys are left alone.
    void OnKeyDown(int KeyCode) override;

protected:
    // Takes the page as its child under the given name and sets the bars up for its size.
    ScrollableHost(ScrollablePage* page, const QString& pageName, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The wheel turned over the page, and not used by a field of it, scrolls the page; turned over
    // a date, time, number or list box that the user has not put the focus in, it scrolls the page
    // too and leaves the box as it is.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes the page's date, time, number and list boxes take the wheel only with the focus in them.
    void GuardBoxesFromTheWheel();
    // Scrolls the page as a turn over its bar does; false when that bar cannot move.
    bool ScrollByWheel(QWheelEvent* wheel);
    void SetupScrollBar(QScrollBar* bar, double content, int visible);
    void LayOut();
    // The height the page shows: above the horizontal bar when that one is shown.
    int ViewHeight() const;
    void MoveControl();
    // Moves the vertical bar by whole pages within its range; a page that fits does not move.
    void PageVertically(int pages);
    void ScrollToTop(int topVal);

    QPointer<ScrollablePage> m_page;
    QScrollBar* scrolVert;
    QScrollBar* scrolHors;
    int m_Top = 0;
    int m_Left = 0;
};
