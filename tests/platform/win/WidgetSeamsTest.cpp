#include "Beep.h"
#include "MessageBox.h"
#include "Screen.h"
#include "WidgetSeams.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

TEST(WidgetSeams, InstalledTheBoxIsARealWindowAndTheScreenIsKnown)
{
    WidgetSeams::Install();
    EXPECT_TRUE(Screen::Size().isValid());

    // The real box waits for a choice: close it from outside as a user would with No.
    QString seenText;
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                seenText = box->text();
                box->button(QMessageBox::No)->click();
            }
        }
    });
    EXPECT_EQ(MessageBox::Show("Delete it?", MessageBox::Buttons::YesNo, MessageBox::Icon::Question, "Title"),
              MessageBox::Answer::No);
    EXPECT_EQ(seenText, "Delete it?");
}
