#pragma once

#include "Beep.h"
#include "MessageBox.h"
#include "ScopedSeam.h"
#include "Shell.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

// Answers message boxes from a queue (then with a default) and records what was shown,
// the beeps heard and the pages opened.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(MessageBox::Answer defaultAnswer = MessageBox::Answer::No);

    void queueAnswer(MessageBox::Answer answer) { m_answers.push_back(answer); }
    // Runs the work each time a box is shown, before it is answered: while a real box waits for
    // the user, the program's other handlers (the main window's timer, a focus change) run too.
    void whileShown(std::function<void()> work) { m_whileShown = std::move(work); }

    const std::vector<MessageBox::Request>& shown() const { return m_shown; }
    QStringList prompts() const;
    int beeps() const { return m_beeps; }
    const QStringList& openedPages() const { return m_opened; }
    // Makes every later opening fail, as on a desktop with no program for the file.
    void failOpening() { m_opens = false; }
    // Hands every later opening to the program's real opener, unrecorded, as in the program.
    void useRealOpener() { Shell::seam().restore(); }

private:
    MessageBox::Answer m_defaultAnswer;
    std::deque<MessageBox::Answer> m_answers;
    std::function<void()> m_whileShown;
    std::vector<MessageBox::Request> m_shown;
    int m_beeps = 0;
    QStringList m_opened;
    bool m_opens = true;
    ScopedSeam<MessageBox::Answer(const MessageBox::Request&)> m_boxSeam;
    ScopedSeam<void()> m_beepSeam;
    ScopedSeam<bool(const QString&, const Shell::NotOpened&)> m_shellSeam;
};
