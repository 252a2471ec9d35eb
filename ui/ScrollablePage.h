#pragma once

#include "WndMessagePublisher.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class GlosselFile;

// An editing page shown by a scrollable host. The page registers its inputs
// with its publisher, whose readers (the host) hear every key pressed in them, and raises
// OnScrollToTop when a field gets the focus, so that the host can bring the field into view.
class ScrollablePage : public QWidget {
    Q_OBJECT

public:
    explicit ScrollablePage(QWidget* parent = nullptr);

    // The content's height and width in pixels, which set the host's bars.
    virtual double MaxHeight() const = 0;
    virtual double MaxWidth() const = 0;
    // Adds a reader of the keys pressed in the page's registered inputs.
    void setWndMessageReader(IWndMessageReader* reader);
    // True copies the fields into the record, False fills the fields from it.
    virtual void UpdateData(bool bFromUI) = 0;
    // The window's loaded language file; setting it applies the texts of the page's own section,
    // a missing file, section or key keeping the built-in text.
    virtual const GlosselFile& LangSet() const = 0;
    virtual void setLangSet(const GlosselFile& langSet) = 0;

signals:
    // A field got the focus; topVal is the field's top in the page's pixels.
    void OnScrollToTop(int topVal);

protected:
    WndMessagePublisher& Publisher() { return m_publisher; }
    // Raises OnScrollToTop whenever the field, or a part of it, gets the focus.
    void ScrollIntoViewOnFocus(QWidget* field);

private:
    void FocusChanged(QWidget* focused);

    WndMessagePublisher m_publisher;
    std::vector<QPointer<QWidget>> m_scrollingFields;
    // The control of the page's window that last had the focus.
    QPointer<QWidget> m_lastFocused;
};
