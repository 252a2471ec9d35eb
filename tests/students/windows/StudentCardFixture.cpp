/*
 * Test helpers that drive the student card: the constructor registers the student forms, windows
 * are found by object name among the application's top-level widgets, and typing and clicking go
 * through QTest as a user's would. openCard starts the card through FormManager and then looks the
 * window up by name, so the card must end up as a top-level widget named "FormStudent". The
 * destructor deletes that window and the marks window, so each test starts with neither.
 */
#include "StudentCardFixture.h"

#include "FormManager.h"
#include "FormStudent.h"
#include "StudentForms.h"
#include "Variant.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

StudentCardFixture::StudentCardFixture()
{
    StudentForms::Register();
}

StudentCardFixture::~StudentCardFixture()
{
    // Deleting a null pointer does nothing, so a window that was never opened is simply skipped.
    for (const char* name : {"FormStudent", "FormMarksCert"})
        delete window(QString::fromLatin1(name));
}

FormStudent* StudentCardFixture::openCard(const std::shared_ptr<Student>& student)
{
    FormManager::instance().StartFormAsynch(QStringLiteral("FormStudent"), Variant::FromObject<QWidget*>(nullptr),
                                            Variant::FromObject(student));
    // qobject_cast gives nullptr when no window has that name or when the window is of another
    // type.
    return qobject_cast<FormStudent*>(window(QStringLiteral("FormStudent")));
}

QWidget* StudentCardFixture::window(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name)
            return top;
    }
    return nullptr;
}

QLineEdit* StudentCardFixture::box(QWidget* window, const QString& part, const QString& name)
{
    // An empty part name searches the whole window; otherwise only the named child part is
    // searched.
    QWidget* container = part.isEmpty() ? window : window->findChild<QWidget*>(part);
    // findChild searches recursively, so the first widget of that name anywhere below the
    // container is taken.
    auto* found = container->findChild<QWidget*>(name);
    if (auto* line = qobject_cast<QLineEdit*>(found))
        return line;
    // A digits box keeps its one-line box inside.
    return found ? found->findChild<QLineEdit*>() : nullptr;
}

void StudentCardFixture::type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    // Selecting all and pressing Delete empties the box first, so the typed text replaces the old
    // text instead of being added to it.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void StudentCardFixture::click(QWidget* window, const QString& button)
{
    QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
}
