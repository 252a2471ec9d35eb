#pragma once

#include "TextBox.h"
#include "WndMessageNotifier.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QObject>
#include <QPointer>
#include <QPushButton>

class PhoneCtrl;

// Passes the keys pressed in exactly one input on to its readers (in use, its publisher). The
// input is watched through an event filter and goes on to handle every key itself.
class WndMiniPublisher : public QObject, public WndMessageNotifier {
    Q_OBJECT

public:
    explicit WndMiniPublisher(QObject* parent = nullptr);

    void AddButton(QPushButton* btn);
    void AddListView(QAbstractItemView* lv);
    void AddDTPicker(QDateTimeEdit* dtPicker);
    void AddTextBox(TextBox txtBox);
    void AddComboBox(QComboBox* cmbBox);
    void AddPhoneCtrl(PhoneCtrl* phoneCtrl);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWidget* input);

    // The one input whose keys are forwarded, whatever its kind.
    QPointer<QObject> m_Input;
};
