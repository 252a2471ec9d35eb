/*
 * Installs three seams for the recorder's life. Message boxes are recorded, given the whileShown
 * work, then answered from the queue or the default. Beeps are counted. Openings are recorded and
 * succeed unless failOpening was called.
 */
#include "MessageBoxRecorder.h"

MessageBoxRecorder::MessageBoxRecorder(MessageBox::Answer defaultAnswer)
    : m_defaultAnswer(defaultAnswer),
      m_boxSeam(MessageBox::seam(),
                [this](const MessageBox::Request& request) {
                    m_shown.push_back(request);
                    if (m_whileShown)
                        m_whileShown();
                    // Once the queue is empty, every later box gets the default answer.
                    if (m_answers.empty())
                        return m_defaultAnswer;
                    const MessageBox::Answer answer = m_answers.front();
                    m_answers.pop_front();
                    return answer;
                }),
      m_beepSeam(Beep::seam(), [this] { ++m_beeps; }),
      m_shellSeam(Shell::seam(), [this](const QString& target, const Shell::NotOpened&) {
          m_opened << target;
          return m_opens;
      })
{
}

QStringList MessageBoxRecorder::prompts() const
{
    QStringList result;
    for (const MessageBox::Request& request : m_shown)
        result << request.prompt;
    return result;
}
