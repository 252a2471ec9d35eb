#include "GestureFixture.h"
#include "ModuleSql.h"
#include "RealKeys.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Alt and the underlined letter of Save pressed on a real keyboard, through the X server, with the
// keyboard's layout chosen as a user chooses it: the card saves at the first press.
namespace {

using namespace Gestures;

// Counts the presses of a key that reach the program, each asked first of the control with the
// focus whether it takes it, and notes when the last key of any kind came to the window.
class KeysSeen : public QObject {
public:
    KeysSeen(const QWidget* window, Qt::Key key) : m_window(window->windowHandle()), m_key(key)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~KeysSeen() override { QCoreApplication::instance()->removeEventFilter(this); }
    int presses() const { return m_presses; }
    // Whether some key came and none since, for the time.
    bool quietFor(int milliseconds) const { return m_since.isValid() && m_since.elapsed() >= milliseconds; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The question goes on to the control's parents while none takes the key.
        if (event->type() == QEvent::ShortcutOverride && watched == QGuiApplication::focusObject()
            && static_cast<QKeyEvent*>(event)->key() == m_key)
            ++m_presses;
        if (watched == m_window && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
            m_since.start();
        return false;
    }

private:
    const QWindow* m_window;
    const Qt::Key m_key;
    int m_presses = 0;
    QElapsedTimer m_since;
};

int studentsNamed(const QString& name)
{
    return ModuleSql::ExecuteScalar(QStringLiteral("select count(*) from Students where firstname='%1'").arg(name)).toInt();
}

class AltLetterKeysTest : public GestureFixture {
protected:
    // Opens the card of a listed student in a class, so that Remove class can be pressed, types a new
    // first name, and presses Alt and the letter of Save (`letter`, as X names it, typed as `key` in
    // the layout) once: the card stores the name and closes.
    void saveWithAltAndTheLetter(const QString& language, unsigned int layout, const char* letter, Qt::Key key)
    {
        const RealKeys::GivenLayouts keyboard("us+ara:2");
        ASSERT_TRUE(keyboard.given()) << "the display's keyboard layouts could not be set";
        QFile::copy(QStringLiteral(TALLOWFIELD_DATA_DIR "/lang/student.ara"), filePath(QStringLiteral("lang/student.ara")));
        ModuleActionHelper::GetConnection().Execute(
            QStringLiteral("insert into StudentClass (idstudent, idclass) select id, 1 from Students"));
        QWidget* form = start(language);
        ASSERT_NE(form, nullptr);
        QWidget* list = openStudentList(form);
        ASSERT_NE(list, nullptr);
        QAbstractItemView* students = listOf(list);
        students->setCurrentIndex(students->model()->index(2, 1));
        list->findChild<QAction*>(QStringLiteral("edit"))->trigger();
        QWidget* card = shownWindow(QStringLiteral("FormStudent"));
        ASSERT_NE(card, nullptr);
        waitSettled(card);
        ASSERT_TRUE(waitFor("the card to have the keyboard", [card] {
            return QApplication::activeWindow() == card && qobject_cast<QLineEdit*>(card->focusWidget());
        }));
        ASSERT_TRUE(card->findChild<QPushButton*>(QStringLiteral("btnRemoveClass"))->isEnabled());
        QTest::keyClicks(card->focusWidget(), QStringLiteral("Renamed"));
        ASSERT_TRUE(RealKeys::ChooseLayout(layout));
        KeysSeen keys(card, key);
        RealKeys::Press("Alt_L");
        RealKeys::Press(letter);
        RealKeys::Release(letter);
        RealKeys::Release("Alt_L");
        EXPECT_TRUE(waitFor("the card to close, or the keys to be handled",
                            [&] { return !card->isVisible() || keys.quietFor(1500); }));
        EXPECT_EQ(keys.presses(), 1) << "the letter's key reached the program other than once";
        EXPECT_FALSE(card->isVisible()) << "Alt and the letter of Save left the card open";
        EXPECT_EQ(studentsNamed(QStringLiteral("Renamed")), 1) << "Alt and the letter of Save stored nothing";
    }
};

}

TEST_F(AltLetterKeysTest, AltAndTheLetterOfSaveSaveTheStudentCardAtTheFirstPress)
{
    saveWithAltAndTheLetter(QString(), 0, "s", Qt::Key_S);
}

TEST_F(AltLetterKeysTest, InArabicAltAndTheLetterOfSaveSaveTheStudentCardAtTheFirstPressOfAnArabicKeyboard)
{
    saveWithAltAndTheLetter(QStringLiteral("Arabic"), 1, "Arabic_hah", static_cast<Qt::Key>(u'ح'));
}
