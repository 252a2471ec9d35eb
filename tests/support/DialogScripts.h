#pragma once

#include "ModalDialog.h"
#include "ScopedSeam.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QDialog;

// Answers the modal dialogs the program shows with queued scripts that drive them as a user would,
// and records which dialogs were shown. A dialog without a script fails the test and is cancelled.
class DialogScripts {
public:
    using Script = std::function<void(QDialog*)>;

    DialogScripts();

    void queue(Script script) { m_scripts.push_back(std::move(script)); }
    // The object names of the dialogs shown, in order.
    const QStringList& shown() const { return m_shown; }

    // Types the texts into the named boxes (emptied first).
    static void Type(QDialog* dialog, const QString& box, const QString& text);
    static void Click(QDialog* dialog, const QString& button);
    // Types the login and password into the login window and presses Login.
    static Script LogIn(const QString& login, const QString& password);
    // Ways to leave a dialog without its OK.
    static Script PressCancel();
    static Script PressEscape();
    static Script CloseBox();

private:
    std::deque<Script> m_scripts;
    QStringList m_shown;
    ScopedSeam<int(QDialog*)> m_seam;
};
