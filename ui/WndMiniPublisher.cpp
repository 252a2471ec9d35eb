#include "WndMiniPublisher.h"

#include "PhoneCtrl.h"

#include <QKeyEvent>

WndMiniPublisher::WndMiniPublisher(QObject* parent) : QObject(parent) {}

void WndMiniPublisher::AddButton(QPushButton* btn)
{
    m_Button = btn;
    Watch(btn);
}

void WndMiniPublisher::AddListView(QAbstractItemView* lv)
{
    m_ListView = lv;
    Watch(lv);
}

void WndMiniPublisher::AddDTPicker(QDateTimeEdit* dtPicker)
{
    m_DTPicker = dtPicker;
    Watch(dtPicker);
}

void WndMiniPublisher::AddTextBox(TextBox txtBox)
{
    m_textBox = txtBox;
    Watch(txtBox.widget());
}

void WndMiniPublisher::AddComboBox(QComboBox* cmbBox)
{
    m_ComboBox = cmbBox;
    Watch(cmbBox);
}

void WndMiniPublisher::AddPhoneCtrl(PhoneCtrl* phoneCtrl)
{
    // The digits box reports its keys itself, with the code it was pressed with.
    m_PhoneCtr = phoneCtrl;
    connect(phoneCtrl, &PhoneCtrl::OnKeyDown, this, [this](int keyCode) { NotifyReaders(keyCode); });
}

bool WndMiniPublisher::eventFilter(QObject* watched, QEvent* event)
{
    // The forwarder watches its one input only.
    if (event->type() == QEvent::KeyPress)
        NotifyReaders(static_cast<QKeyEvent*>(event)->key());
    return QObject::eventFilter(watched, event);
}

void WndMiniPublisher::Watch(QWidget* input)
{
    if (input)
        input->installEventFilter(this);
}
