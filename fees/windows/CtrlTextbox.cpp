#include "CtrlTextbox.h"

#include "Beep.h"
#include "ErrorManager.h"
#include "FocusChange.h"
#include "ModMain.h"

#include <QFocusEvent>
#include <QLineEdit>

void CtrlTextbox::Init(QLineEdit* ctrl, DataKind dt)
{
    m_Control = ctrl;
    m_DataKind = dt;
    m_BackColor = ctrl->palette().color(QPalette::Base);
    ctrl->installEventFilter(this);
}

bool CtrlTextbox::eventFilter(QObject* watched, QEvent* event)
{
    const bool focusChange = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (watched != m_Control || !focusChange)
        return QObject::eventFilter(watched, event);
    // Another window or a context menu taking the focus for a while neither leaves the box nor
    // enters it again: the text typed so far is kept unselected and is not judged half typed. The
    // window's first activation, when it opens, enters the box like any other control.
    const bool betweenControls = FocusChange::IsBetweenControls(*static_cast<QFocusEvent*>(event));
    if (event->type() == QEvent::FocusIn && !m_Entered) {
        m_Entered = true;
        ErrorManager::Instance().Run([this] {
            setBackColor(m_BackColor);
            m_Control->selectAll();
        });
    } else if (event->type() == QEvent::FocusOut && betweenControls) {
        m_Entered = false;
        ErrorManager::Instance().Run([this] {
            if (textConverts())
                return;
            Beep::Sound();
            m_BackColor = m_Control->palette().color(QPalette::Base);
            setBackColor(QColor(255, 0, 0));
        });
    }
    return QObject::eventFilter(watched, event);
}

bool CtrlTextbox::textConverts() const
{
    const QString text = m_Control->text();
    switch (m_DataKind) {
    case Date:
        return ModMain::IsDateText(text);
    case Real:
        return ModMain::IsDoubleText(text);
    case Long:
        return ModMain::IsLongText(text);
    case Integer:
        break;
    }
    return ModMain::IsIntegerText(text);
}

void CtrlTextbox::setBackColor(const QColor& color)
{
    QPalette palette = m_Control->palette();
    palette.setColor(QPalette::Base, color);
    m_Control->setPalette(palette);
}
