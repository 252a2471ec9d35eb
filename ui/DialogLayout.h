#pragma once

#include <QString>
#include <Qt>
#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSize;
class QWidget;

// What the program's windows share: their border, labels, boxes and buttons, and where they open.
namespace DialogLayout {

// A fixed dialog border with a title and a close box, no minimise or maximise button.
inline constexpr Qt::WindowFlags FixedDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// A label that remembers the text it was made with, for a language that lacks its key, as high as
// its font's line at least.
QLabel* Label(QWidget* parent, const QString& name, const QString& text);
// The text the label was made with.
QString BuiltInText(const QLabel* label);
// Lets Tab and Shift+Tab leave a box of several lines for the next and previous field, as they leave
// every other box, instead of typing a tab into its text; Enter still starts a new line there.
// Other controls keep their keys.
void PassTabToFocus(QWidget* control);
// Lays a box of several lines out in its own reading direction, which it takes from its window:
// in a mirrored window its text starts, and the caret of the empty box stands, at the right edge, as
// in the single-line boxes beside it. Other controls are left alone.
void LayOutTextInReadingDirection(QWidget* control);
// A control of the kind, with its name.
template <class Control>
Control* Input(QWidget* parent, const QString& name)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    PassTabToFocus(control);
    LayOutTextInReadingDirection(control);
    return control;
}
// "labTitle", the bold light-cyan bar across the top of a page.
QLabel* TitleBar(QWidget* parent, const QString& caption);
// Puts a label's text where the page's reading starts. The language layout gives every label a
// fixed left side, which suits a caption beside its box but leaves a title bar, or a caption
// standing above its box, on the wrong edge of a right-to-left page.
void AlignToReadingStart(QLabel* label);
// Keeps the label at least as high as its font's line, now and whenever its font changes. A label is
// laid out as high as the text it shows, and the font that draws another script (Arabic beside a
// Latin font) may have a lower line than the label's own font, which a machine's other fonts make
// taller: its own line is what any of its texts needs.
void KeepLineHigh(QLabel* label);
// The page's font: the pixel layouts of the pages were designed for an 8-point dialog font.
void UseDesignFont(QWidget* page);
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const QString& toolTip = {});
// "&Save", the default button, with the tip "Save changes".
QPushButton* SaveButton(QWidget* dialog);
// "&Close", with the tip "Close the form and reject changes".
QPushButton* CloseButton(QWidget* dialog);
// The buttons in a row at the end of the dialog's reading direction, apart by their style's spacing
// whatever spacing the layout that holds the row keeps.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);
// From now on the window opens in the middle of the screen whenever it is shown.
void CentreOnScreen(QWidget* window);
// Fixes the dialog at its design size, or larger where its pages need more room for their boxes
// and texts in the current language and font, so that no box is squeezed over another.
void FixSize(QWidget* dialog, const QSize& design);

}
