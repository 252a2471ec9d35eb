#include "CtrlTextbox.h"

#include "Beep.h"
#include "ErrorManager.h"
#include "ModMain.h"

#include <QEvent>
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
    if (watched == m_Control && event->type() == QEvent::FocusIn) {
        ErrorManager::Instance().Run([this] {
            setBackColor(m_BackColor);
            m_Control->selectAll();
        });
    } else if (watched == m_Control && event->type() == QEvent::FocusOut) {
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
