/*
 * Each Add call makes a fresh forwarder, subscribes this publisher to it and hands it the input,
 * so a key in that input reaches OnKeyDown and is rebroadcast to this publisher's readers.
 */
#include "WndMessagePublisher.h"

void WndMessagePublisher::OnKeyDown(int KeyCode)
{
    NotifyReaders(KeyCode);
}

void WndMessagePublisher::AddButton(QPushButton* btn)
{
    AddForwarder().AddButton(btn);
}

void WndMessagePublisher::AddListView(QAbstractItemView* lv)
{
    AddForwarder().AddListView(lv);
}

void WndMessagePublisher::AddDTPicker(QDateTimeEdit* dtPicker)
{
    AddForwarder().AddDTPicker(dtPicker);
}

void WndMessagePublisher::AddTextBox(TextBox txtBox)
{
    AddForwarder().AddTextBox(txtBox);
}

void WndMessagePublisher::AddComboBox(QComboBox* cmbBox)
{
    AddForwarder().AddComboBox(cmbBox);
}

void WndMessagePublisher::AddPhoneCtrl(PhoneCtrl* phoneCtrl)
{
    AddForwarder().AddPhoneCtrl(phoneCtrl);
}

WndMiniPublisher& WndMessagePublisher::AddForwarder()
{
    // A forwarder is a QObject and cannot be moved, so each sits behind a unique_ptr and keeps its
    // address.
    auto& forwarder = m_forwarders.emplace_back(std::make_unique<WndMiniPublisher>());
    forwarder->AddReader(this);
    return *forwarder;
}
