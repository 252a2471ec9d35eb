/*
 * Checks how the language files in the fixture's lang folder supply window texts, and how the
 * chosen language's reading direction is applied to a window and its controls. Each test picks a
 * language through the Settings singleton. It then builds a LanguageTexts, a FormLogin or a
 * SampleWindow and compares the texts, layout directions and alignments that result. Language
 * files are written into the folder before the object under test is built. The MessageBoxRecorder
 * lets tests confirm that falling back to built-in texts shows the user nothing.
 */
#include "AppError.h"
#include "FormLogin.h"
#include "LanguageTexts.h"
#include "MessageBoxRecorder.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "ProgramFolderFixture.h"
#include "Settings.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

class LanguageTest : public ProgramFolderFixture {
protected:
    // Truncate replaces whatever an earlier case wrote under the same name. A failed open returns
    // from this helper only, but gtest still marks the test as failed.
    void writeLanguageFile(const QString& name, const QByteArray& text)
    {
        QFile file(filePath("lang/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // Tests read shown() to check which message boxes the code under test asked for, usually to
    // prove there were none.
    MessageBoxRecorder boxes;
};

// A window of each kind of control the layout treats differently.
struct SampleWindow {
    // The label starts bottom-left so the direction test can show that its vertical bit survives
    // and its horizontal side stays left.
    SampleWindow()
    {
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        auto* layout = new QVBoxLayout(&window);
        // The list is left out of the layout, but it is still a child of the window, so
        // findChildren hands it to ApplyLanguageLayout with the rest.
        for (QWidget* control : std::initializer_list<QWidget*>{label, edit, spin, button})
            layout->addWidget(control);
    }

    // Members are initialised in declaration order, so the window must stay first: every control
    // below takes it as parent and is deleted with it.
    QWidget window;
    QLabel* label = new QLabel("Name", &window);
    QLineEdit* edit = new QLineEdit(&window);
    QSpinBox* spin = new QSpinBox(&window);
    QPushButton* button = new QPushButton("Save", &window);
    QTreeWidget* list = new QTreeWidget(&window);
};

// Keeps the horizontal bits and AlignAbsolute and drops the vertical ones. For example, AlignRight
// | AlignAbsolute | AlignVCenter compares equal to AlignRight | AlignAbsolute.
Qt::Alignment horizontal(Qt::Alignment alignment)
{
    return alignment & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute);
}

}

TEST_F(LanguageTest, AMissingFileSectionOrKeyKeepsTheBuiltInText)
{
    // The English file has Form and Menu sections. The Arabic file has only a Form title, so the
    // two can be told apart.
    writeLanguageFile("main.eng", "[Form]\ntitle=Tallowfield school\n[Menu]\nmnuFile=&File\n");
    writeLanguageFile("main.ara", "[Form]\ntitle=\xd8\xa7\xd9\x84\xd9\x85\xd8\xaf\xd8\xb1\xd8\xb3\xd8\xa9\n");
    // The second row shows that section and key match regardless of letter case. The last five
    // rows, in order, cover a missing key, a missing section, a window with no file, a language
    // with no file and an empty language name. Each of them must return the default argument.
    const struct {
        QString language;
        QString window;
        QString section;
        QString key;
        QString text;
    } cases[] = {
        {"English", "main", "Form", "title", "Tallowfield school"},
        {"English", "main", "form", "TITLE", "Tallowfield school"},
        {"English", "main", "Menu", "mnuFile", "&File"},
        {"Arabic", "main", "Form", "title", "المدرسة"},
        {"English", "main", "Form", "caption", "built-in"},
        {"English", "main", "Toolbar", "title", "built-in"},
        {"English", "about", "Form", "title", "built-in"},
        {"Klingon", "main", "Form", "title", "built-in"},
        {"", "main", "Form", "title", "built-in"},
    };
    for (const auto& c : cases) {
        Settings::instance().setLanguageUsed(c.language);
        const LanguageTexts texts = LanguageTexts::ForWindow(c.window);
        EXPECT_EQ(texts.Text(c.section, c.key, "built-in"), c.text)
            << qPrintable(c.language + " " + c.window + " " + c.section + " " + c.key);
    }
    // Falling back to the built-in text is silent.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(LanguageTest, TheLoginWindowTakesItsTextsFromTheChosenLanguagesFile)
{
    const struct {
        QByteArray file; // none when empty
        QString title, login, password, button;
    } cases[] = {
        {"", "Login", "Login", "Password", "Login"},
        {"[Form]\ntitle=Anmeldung\nlab_login=Benutzer\nlab_password=Kennwort\n", "Anmeldung", "Benutzer", "Kennwort",
         "Login"},
        {"[Other]\ntitle=Anmeldung\n", "Login", "Login", "Password", "Login"},
    };
    // The English file is not read for another language.
    writeLanguageFile("login.eng", "[Form]\ntitle=English file\nlab_login=English file\n");
    // With Arabic chosen, the English login file must not serve as a fallback for missing keys.
    Settings::instance().setLanguageUsed("Arabic");
    for (const auto& c : cases) {
        // Deletes the previous case's Arabic file so that the empty-file case really has none.
        // Removing an absent file just returns false.
        QFile::remove(filePath("lang/login.ara"));
        if (!c.file.isEmpty())
            writeLanguageFile("login.ara", c.file);
        const FormLogin form;
        // In the second case the file has no key for the button, so the button keeps its built-in
        // text while the other three come from the file.
        EXPECT_EQ(form.windowTitle(), c.title);
        EXPECT_EQ(form.findChild<QLabel*>("labLogin")->text(), c.login);
        EXPECT_EQ(form.findChild<QLabel*>("labPassword")->text(), c.password);
        EXPECT_EQ(form.findChild<QPushButton*>("btnLogin")->text(), c.button);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(LanguageTest, TheLoginWindowsBoxes)
{
    FormLogin form;
    auto* login = form.findChild<QLineEdit*>("txtLogin");
    auto* password = form.findChild<QLineEdit*>("txtPassword");
    // HelpContextID is a dynamic property, read through QObject::property.
    EXPECT_EQ(form.property("HelpContextID").toInt(), 140);
    for (QLineEdit* box : {login, password}) {
        EXPECT_EQ(box->text(), "");
        EXPECT_EQ(box->maxLength(), 50);
    }
    EXPECT_EQ(login->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);

    // A box entered with a click selects its whole text.
    form.show();
    // The click has to reach an active window for focus to enter the box, so the test waits for
    // activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    login->setText("office");
    QTest::mouseClick(login, Qt::LeftButton);
    // QTRY_COMPARE keeps processing events until the comparison holds or it times out, because the
    // selection may appear only after the click is handled.
    QTRY_COMPARE(login->selectedText(), QString("office"));
}

TEST_F(LanguageTest, TheReadingDirectionTurnsTheWindowAndAlignsItsControls)
{
    QFile::remove(filePath("lang/settings"));
    // Only Arabic has rtl=1. Hebrew's "yes" is expected to count as left to right, Plain has no
    // rtl key, and Klingon has no section at all.
    writeLanguageFile("settings", "[English]\nextension=eng\ncharset=0\nrtl=0\n"
                                  "[Arabic]\nextension=ara\ncharset=178\nrtl=1\n"
                                  "[Hebrew]\nextension=heb\nrtl=yes\n"
                                  "[Plain]\nextension=pln\n");
    const struct {
        QString language;
        Qt::LayoutDirection direction;
        Qt::Alignment controls;
    } cases[] = {
        {"Arabic", Qt::RightToLeft, Qt::AlignRight | Qt::AlignAbsolute},
        {"English", Qt::LeftToRight, Qt::AlignLeft | Qt::AlignAbsolute},
        {"Plain", Qt::LeftToRight, Qt::AlignLeft | Qt::AlignAbsolute},
        {"Hebrew", Qt::LeftToRight, Qt::AlignLeft | Qt::AlignAbsolute},
        {"Klingon", Qt::LeftToRight, Qt::AlignLeft | Qt::AlignAbsolute},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.language));
        Settings::instance().setLanguageUsed(c.language);
        SampleWindow sample;
        // Passes every child of the sample window, including the list, together with the window
        // itself.
        ModuleStart::ApplyLanguageLayout(sample.window.findChildren<QWidget*>(), &sample.window);

        EXPECT_EQ(sample.window.layoutDirection(), c.direction);
        for (QWidget* control : std::initializer_list<QWidget*>{sample.label, sample.edit, sample.spin, sample.button})
            EXPECT_EQ(control->layoutDirection(), c.direction) << control->metaObject()->className();
        // AlignAbsolute makes AlignLeft or AlignRight mean that physical side whatever the layout
        // direction. Without it, a right-to-left layout would mirror the alignment again.
        EXPECT_EQ(horizontal(sample.edit->alignment()), c.controls);
        EXPECT_EQ(horizontal(sample.spin->alignment()), c.controls);
        // The label keeps its bottom-left alignment, now absolute, even when the direction is
        // Arabic's.
        EXPECT_EQ(sample.label->alignment(), Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignBottom);
        // A list's column captions start at the edge its columns start from.
        EXPECT_EQ(horizontal(sample.list->header()->defaultAlignment()), c.controls);
    }
}

TEST_F(LanguageTest, ARightToLeftLanguageTurnsTheLoginWindow)
{
    Settings::instance().setLanguageUsed("Arabic");
    const FormLogin form;
    EXPECT_EQ(form.layoutDirection(), Qt::RightToLeft);
    // The login boxes take right alignment under Arabic, while the labels below stay on the
    // absolute left.
    for (const char* box : {"txtLogin", "txtPassword"})
        EXPECT_EQ(horizontal(form.findChild<QLineEdit*>(box)->alignment()), Qt::AlignRight | Qt::AlignAbsolute);
    for (const char* label : {"labLogin", "labPassword"})
        EXPECT_EQ(horizontal(form.findChild<QLabel*>(label)->alignment()), Qt::AlignLeft | Qt::AlignAbsolute);
    EXPECT_EQ(form.findChild<QPushButton*>("btnLogin")->layoutDirection(), Qt::RightToLeft);
}

TEST_F(LanguageTest, TheLayoutNeverRaisesButSettingADirectionNeedsAControl)
{
    Settings::instance().setLanguageUsed("Arabic");
    QLineEdit edit;
    // A null entry in the list and a null window are passed over without an exception, and the
    // edit is still turned.
    EXPECT_NO_THROW(ModuleStart::ApplyLanguageLayout({nullptr, &edit}, nullptr));
    EXPECT_EQ(edit.layoutDirection(), Qt::RightToLeft);
    // SetRightToLeft refuses a null control with AppError. Called with false, it turns the edit
    // back from the right-to-left direction set above.
    EXPECT_THROW(ModuleStart::SetRightToLeft(nullptr, true), AppError);
    ModuleStart::SetRightToLeft(&edit, false);
    EXPECT_EQ(edit.layoutDirection(), Qt::LeftToRight);
}
