/*
 * Forwards keys from one input to its readers: most inputs are watched through an event filter on
 * this object, while a PhoneCtrl is followed through its OnKeyDown signal instead.
 */
#include "WndMiniPublisher.h"

#include "PhoneCtrl.h"

#include <QKeyEvent>

WndMiniPublisher::WndMiniPublisher(QObject* parent) : QObject(parent) {}

void WndMiniPublisher::AddButton(QPushButton* btn)
{
    Watch(btn);
}

void WndMiniPublisher::AddListView(QAbstractItemView* lv)
{
    Watch(lv);
}

void WndMiniPublisher::AddDTPicker(QDateTimeEdit* dtPicker)
{
    Watch(dtPicker);
}

void WndMiniPublisher::AddTextBox(TextBox txtBox)
{
    Watch(txtBox.widget());
}

void WndMiniPublisher::AddComboBox(QComboBox* cmbBox)
{
    Watch(cmbBox);
}

void WndMiniPublisher::AddPhoneCtrl(PhoneCtrl* phoneCtrl)
{
    // The digits box reports its keys itself, with the code it was pressed with.
    m_Input = phoneCtrl;
    // Qt drops this connection when either the control or this forwarder is destroyed.
    connect(phoneCtrl, &PhoneCtrl::OnKeyDown, this, [this](int keyCode) { NotifyReaders(keyCode); });
}

bool WndMiniPublisher::eventFilter(QObject* watched, QEvent* event)
{
    // The forwarder watches its one input only.
    if (watched == m_Input && event->type() == QEvent::KeyPress)
        NotifyReaders(static_cast<QKeyEvent*>(event)->key());
    // The base filter returns false, so the key still reaches the input.
    return QObject::eventFilter(watched, event);
}

void WndMiniPublisher::Watch(QWidget* input)
{
    // The QPointer turns null if the input is destroyed, so stale keys never match.
    m_Input = input;
    if (input)
        input->installEventFilter(this);
}
