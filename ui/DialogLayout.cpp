#include "DialogLayout.h"

#include "WindowPlacement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

namespace {

const char* const BuiltInCaption = "builtInCaption";
constexpr int DesignFontPixels = 11;

// Moves its window to the middle of the screen each time the window is shown.
class ScreenCentring : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            WindowPlacement::CentreOnScreen(static_cast<QWidget*>(watched));
        return false;
    }
};

// The document of a box of several lines, none for other controls.
QTextDocument* documentOf(QWidget* control)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->document();
    if (auto* rich = qobject_cast<QTextEdit*>(control))
        return rich->document();
    return nullptr;
}

// The room the button's style leaves between two buttons side by side.
int ButtonSpacing(const QPushButton* button)
{
    const QStyle* style = button->style();
    const int spacing = style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, button);
    if (spacing >= 0)
        return spacing;
    return style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal, nullptr, button);
}

// Gives a box's text its box's reading direction, now and whenever the box's direction changes: a
// plain text box would otherwise start every line at the left edge, whatever its direction.
class ReadingDirection : public QObject {
public:
    explicit ReadingDirection(QWidget* box) : QObject(box)
    {
        follow(box);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutDirectionChange)
            follow(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void follow(QWidget* box)
    {
        QTextDocument* document = documentOf(box);
        const Qt::LayoutDirection direction = box->layoutDirection();
        QTextOption option = document->defaultTextOption();
        option.setTextDirection(direction);
        // Absolute, as the single-line boxes are aligned, so that right means the right edge.
        option.setAlignment((direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
        document->setDefaultTextOption(option);
    }
};

// Keeps a label as high as its font's line at least, its frame and margins around it, whatever
// fonts and margins it is given later.
class LineHeight : public QObject {
public:
    explicit LineHeight(QLabel* label) : QObject(label)
    {
        fit(label);
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange)
            fit(static_cast<QLabel*>(watched));
        return false;
    }

private:
    static void fit(QLabel* label)
    {
        const int around = label->height() - label->contentsRect().height() + 2 * label->margin();
        // Never below what the label asked for before it had a minimum of its own.
        label->setMinimumHeight(std::max(label->fontMetrics().height() + around, label->minimumSizeHint().height()));
    }
};

}

namespace DialogLayout {

QLabel* Label(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setProperty(BuiltInCaption, text);
    KeepLineHigh(label);
    return label;
}

QString BuiltInText(const QLabel* label)
{
    return label->property(BuiltInCaption).toString();
}

void KeepLineHigh(QLabel* label)
{
    new LineHeight(label);
}

void PassTabToFocus(QWidget* control)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setTabChangesFocus(true);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setTabChangesFocus(true);
}

void LayOutTextInReadingDirection(QWidget* control)
{
    if (documentOf(control))
        new ReadingDirection(control);
}

QLabel* TitleBar(QWidget* parent, const QString& caption)
{
    QLabel* title = Label(parent, QStringLiteral("labTitle"), caption);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAutoFillBackground(true);
    QPalette band = title->palette();
    band.setColor(QPalette::Window, QColor(192, 255, 255));
    title->setPalette(band);
    return title;
}

void AlignToReadingStart(QLabel* label)
{
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
}

void UseDesignFont(QWidget* page)
{
    QFont designFont = page->font();
    designFont.setPixelSize(DesignFontPixels);
    page->setFont(designFont);
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const QString& toolTip)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    return button;
}

QPushButton* SaveButton(QWidget* dialog)
{
    QPushButton* button =
        Button(dialog, QStringLiteral("btnSave"), QStringLiteral("&Save"), QStringLiteral("Save changes"));
    button->setDefault(true);
    return button;
}

QPushButton* CloseButton(QWidget* dialog)
{
    return Button(dialog, QStringLiteral("btnCancel"), QStringLiteral("&Close"),
                  QStringLiteral("Close the form and reject changes"));
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout();
    // A row takes its spacing from the layout it is put into unless it has its own, and a window
    // that lays its pages out tightly would set its buttons edge to edge.
    if (buttons.size() > 0)
        row->setSpacing(ButtonSpacing(*buttons.begin()));
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

void CentreOnScreen(QWidget* window)
{
    window->installEventFilter(new ScreenCentring(window));
}

void FixSize(QWidget* dialog, const QSize& design)
{
    if (QLayout* layout = dialog->layout())
        layout->invalidate();
    dialog->setFixedSize(design.expandedTo(dialog->minimumSizeHint()));
}

}
