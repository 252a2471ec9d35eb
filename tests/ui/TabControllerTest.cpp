/*
 * Checks how TabController handles Enter on a window of mixed controls. setContainer hands it the
 * window, and NextControlSetFocus, given a key and the control it came from, moves the focus to
 * the next control that takes part. The widgets are made in the order listed, which is Qt's
 * default tab order, so the cases read in that order. Only Return and Enter move the focus, and
 * the last control wraps to the first only once setFirst names one.
 */
#include "TabController.h"
#include "WindowFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace {

// The new-class dialog's kind of window: text boxes and buttons that take part, and a label, a
// combo box and a date picker whose names start otherwise.
class TabControllerTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        controller.setContainer(&window);
    }

    template <class Widget>
    Widget* named(Widget* widget, const char* name)
    {
        widget->setObjectName(QString::fromLatin1(name));
        return place(widget);
    }

    QWidget* focused() const { return QApplication::focusWidget(); }

    QLineEdit* txtCode = named(new QLineEdit(&window), "txtCode");
    QLabel* lblDays = named(new QLabel("Days", &window), "lblDays");
    QComboBox* cmbTeacher = named(new QComboBox(&window), "cmbTeacher");
    QLineEdit* txtDays = named(new QLineEdit(&window), "txtDays");
    QDateEdit* dtpStart = named(new QDateEdit(&window), "dtpStart");
    QLineEdit* TXTUpper = named(new QLineEdit(&window), "TXTUpper");
    QPushButton* btnSave = named(new QPushButton("Save", &window), "btnSave");
    QLineEdit* txtLast = named(new QLineEdit(&window), "txtLast");
    TabController controller;
};

}

TEST_F(TabControllerTest, EnterMovesToTheNextTextBoxOrButtonInTabOrder)
{
    // From txtCode the focus passes the label and the combo box. From txtDays it passes dtpStart
    // and TXTUpper, a line edit whose name matches txt only when case is ignored, and lands on
    // btnSave.
    const struct {
        QWidget* from;
        QWidget* to;
    } cases[] = {
        {txtCode, txtDays},
        {txtDays, btnSave},
        {btnSave, txtLast},
    };
    for (const auto& c : cases) {
        c.from->setFocus();
        controller.NextControlSetFocus(Qt::Key_Return, c.from);
        EXPECT_EQ(focused(), c.to) << c.from->objectName().toStdString();
    }
    txtCode->setFocus();
    // Key_Enter, the keypad key, acts like Return.
    controller.NextControlSetFocus(Qt::Key_Enter, txtCode);
    EXPECT_EQ(focused(), txtDays);
}

TEST_F(TabControllerTest, TheTabOrderRatherThanTheOrderOfMaking)
{
    // Putting txtLast right after txtCode in the focus chain shows that the chain, not the order
    // of making, decides the next control.
    QWidget::setTabOrder(txtCode, txtLast);
    txtCode->setFocus();
    controller.NextControlSetFocus(Qt::Key_Return, txtCode);
    EXPECT_EQ(focused(), txtLast);
}

TEST_F(TabControllerTest, AfterTheLastControlTheFocusGoesToTheFirstOnlyWhenOneIsSet)
{
    txtLast->setFocus();
    // With no first control set, Return on the last control leaves the focus there.
    controller.NextControlSetFocus(Qt::Key_Return, txtLast);
    EXPECT_EQ(focused(), txtLast);

    controller.setFirst(txtCode);
    controller.NextControlSetFocus(Qt::Key_Return, txtLast);
    EXPECT_EQ(focused(), txtCode);
}

TEST_F(TabControllerTest, OtherKeysLeaveTheFocus)
{
    for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Space), int(Qt::Key_A), int(Qt::Key_Down)}) {
        txtCode->setFocus();
        controller.NextControlSetFocus(key, txtCode);
        EXPECT_EQ(focused(), txtCode) << key;
    }
}

TEST_F(TabControllerTest, AControlThatCannotTakeTheFocusKeepsItWhereItIs)
{
    // txtDays comes next after txtCode but is disabled; the focus is expected to stay on txtCode
    // rather than skip ahead.
    txtDays->setEnabled(false);
    txtCode->setFocus();
    controller.NextControlSetFocus(Qt::Key_Return, txtCode);
    EXPECT_EQ(focused(), txtCode);
}
