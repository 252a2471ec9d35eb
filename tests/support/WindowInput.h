#pragma once

#include <QAbstractButton>
#include <QLatin1String>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// What a user does in a window, by the object names of its boxes and buttons.
namespace WindowInput {

inline void Type(QWidget* window, const char* box, const QString& text)
{
    auto* edit = window->findChild<QLineEdit*>(QLatin1String(box));
    ASSERT_NE(edit, nullptr) << box;
    edit->setText(text);
}

inline void Click(QWidget* window, const char* button)
{
    auto* found = window->findChild<QAbstractButton*>(QLatin1String(button));
    ASSERT_NE(found, nullptr) << button;
    found->click();
}

}
