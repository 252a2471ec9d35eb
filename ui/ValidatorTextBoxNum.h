#pragma once

#include "TextBoxValidator.h"

// Keeps an amount or mark box within its length limit and, when the box is left, shows whether
// its text is a number in the user's regional format. Nothing is refused: the owner converts the
// text when it saves.
class ValidatorTextBoxNum : public TextBoxValidator {
    Q_OBJECT

public:
    explicit ValidatorTextBoxNum(QObject* parent = nullptr);

protected:
    void Leave() override;
};
