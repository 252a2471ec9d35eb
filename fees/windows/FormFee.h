#pragma once

#include <QDialog>
#include <functional>

class FeeDetailsCtrl;
class IFee;
class QPushButton;

// The "Fee Details" dialog around the fee editor. "&Save" reads the fields into the fee,
// validates it and computes its schedule, and, when its opener gave a way to store it, stores it;
// any failure is shown and the dialog stays open with what the user typed.
class FormFee : public QDialog {
    Q_OBJECT
public:
    explicit FormFee(QWidget* parent = nullptr);

    bool OK() const { return m_OK; }
    void setOK(bool value) { m_OK = value; }
    // Edits the fee in place.
    void setFee(IFee& fee);
    // How "&Save" stores the fee; without one the dialog stores nothing.
    void setSaver(std::function<void(IFee&)> saver) { m_Saver = std::move(saver); }

    void reject() override;

private:
    void save();

    bool m_OK = false;
    IFee* m_Fee = nullptr;
    std::function<void(IFee&)> m_Saver;
    FeeDetailsCtrl* ctrlFee;
    QPushButton* btnSave;
    QPushButton* btnCancel;
};
