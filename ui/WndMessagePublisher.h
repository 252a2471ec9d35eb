#pragma once

#include "TextBox.h"
#include "WndMessageNotifier.h"
#include "WndMiniPublisher.h"

#include <memory>
#include <vector>

// Passes every key pressed in any registered input of a page to every reader, in the order the
// readers were added. The page registers its inputs once when it is created and owns the
// publisher; the inputs still handle their keys themselves.
class WndMessagePublisher : public IWndMessageReader, public WndMessageNotifier {
public:
    void OnKeyDown(int KeyCode) override;

    // Each registration adds one forwarder: an input registered twice passes each key twice.
    void AddButton(QPushButton* btn);
    void AddListView(QAbstractItemView* lv);
    void AddDTPicker(QDateTimeEdit* dtPicker);
    void AddTextBox(TextBox txtBox);
    void AddComboBox(QComboBox* cmbBox);
    void AddPhoneCtrl(PhoneCtrl* phoneCtrl);

private:
    WndMiniPublisher& AddForwarder();

    std::vector<std::unique_ptr<WndMiniPublisher>> m_forwarders;
};
