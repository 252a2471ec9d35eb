#pragma once

#include "TextBoxValidator.h"

// Keeps an amount or mark box within its length limit and, when the box is left, shows whether
// its text is a number in the user's regional format. Nothing is refused: the owner converts the
// text when it saves.
class ValidatorTextBoxNum : public TextBoxValidator {
    Q_OBJECT

public:
    explicit ValidatorTextBoxNum(QObject* parent = nullptr);

    // Raises the message that names a box whose text the owner cannot take as a number.
    [[noreturn]] static void RaiseInvalidNumber(const QString& source, const QString& boxName);

protected:
    void Leave() override;
};
