#include "Beep.h"
#include "MessageBox.h"
#include "Screen.h"
#include "ScopedSeam.h"
#include "WidgetSeams.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

TEST(WidgetSeams, InstalledTheBoxIsARealWindowAndTheScreenIsKnown)
{
    WidgetSeams::Install();
    EXPECT_TRUE(Screen::Size().isValid());
    // Lifts the test main's stand-in for boxes no test answers: this test answers the real box.
    const ScopedSeam<MessageBox::Answer(const MessageBox::Request&)> realBox(MessageBox::seam(), nullptr);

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
