#pragma once

#include <QString>
#include <Qt>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

// What the program's small dialogs share: their border, their buttons and where they open.
namespace DialogLayout {

// A fixed dialog border with a title and a close box, no minimise or maximise button.
inline constexpr Qt::WindowFlags FixedDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const QString& toolTip = {});
// "&Save", the default button, with the tip "Save changes".
QPushButton* SaveButton(QWidget* dialog);
// "&Close", with the tip "Close the form and reject changes".
QPushButton* CloseButton(QWidget* dialog);
// The buttons in a row at the end of the dialog's reading direction.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);
// From now on the window opens in the middle of the screen whenever it is shown.
void CentreOnScreen(QWidget* window);

}
