#pragma once

#include "TextBoxValidator.h"

// Keeps an e-mail box within its length limit by taking an over-long edit back, and shows when
// the box is left whether the address passes the e-mail rule. Nothing is refused.
class validatorEMail : public TextBoxValidator {
    Q_OBJECT

public:
    explicit validatorEMail(QObject* parent = nullptr);

    // True when the last accepted text is empty or holds one "@" that is neither its first nor
    // its last character.
    bool Validate() const;

protected:
    void ControlSet() override;
    void Change() override;
    void Leave() override;

private:
    QString m_lastAcceptedText;
};
