#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Adds one nationality to the list, unless one of that name, letter case aside, is listed already.
// Its OK stores the new nationality itself; the opener reads OK and id afterwards.
class FormNewNationality : public QDialog {
    Q_OBJECT

public:
    explicit FormNewNationality(QWidget* owner = nullptr);

    // True when a new nationality was stored; id is then its id.
    bool OK() const { return m_ok; }
    qint32 id() const { return m_id; }

    void reject() override;

private:
    void Select();

    QLineEdit* txtNationality;
    QPushButton* btnSelect;
    QPushButton* btnCancel;
    bool m_ok = false;
    qint32 m_id = 0;
};
