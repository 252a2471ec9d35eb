#pragma once

#include "FeeDatabase.h"
#include "KeyStrokes.h"
#include "MessageBoxRecorder.h"
#include "ModalDialog.h"
#include "WindowInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <deque>
#include <functional>

// Drives the modal windows of the fee library as a user would: each window shown modally takes
// the next queued script, which works in it while it is open.
class ScriptedWindows {
public:
    using Script = std::function<void(QDialog*)>;

    ScriptedWindows()
        : m_seam(ModalDialog::seam(), [this](QDialog* dialog) {
              m_shown << dialog->objectName();
              dialog->show();
              if (m_scripts.empty()) {
                  ADD_FAILURE() << "no script for " << dialog->objectName().toStdString();
                  dialog->reject();
              } else {
                  Script script = std::move(m_scripts.front());
                  m_scripts.pop_front();
                  script(dialog);
              }
              dialog->hide();
              return dialog->result();
          })
    {
    }
    ~ScriptedWindows() { EXPECT_TRUE(m_scripts.empty()) << "scripts left unused"; }

    void queue(Script script) { m_scripts.push_back(std::move(script)); }
    const QStringList& shown() const { return m_shown; }

private:
    std::deque<Script> m_scripts;
    QStringList m_shown;
    ScopedSeam<int(QDialog*)> m_seam;
};

// Types into a box of a window as a user does: the window is in front, the box takes the focus, the
// keys replace what it held and Tab leaves it for the next control.
inline void TypeAndLeave(QWidget* window, const char* box, const QString& text)
{
    QWidget* shown = window->window();
    if (!shown->isActiveWindow()) {
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    }
    auto* edit = window->findChild<QLineEdit*>(QLatin1String(box));
    ASSERT_NE(edit, nullptr) << box;
    edit->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(edit->hasFocus()) << box;
    KeyStrokes::Press({text, KeyStrokes::Tab});
}

// Presses a button of a window with the mouse.
inline void ClickWithTheMouse(QWidget* window, const char* button)
{
    auto* found = window->findChild<QAbstractButton*>(QLatin1String(button));
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}
