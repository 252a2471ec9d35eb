/*
 * Tests FormAbout's texts, keys and links. The first test writes or removes a language file per
 * case, switches the language and reads the box's title, labels and button; the others close a
 * shown box three ways and click its labels, reading the fixture's record of opened pages.
 */
#include "FormAbout.h"
#include "MainWindowFixture.h"
#include "ProductInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class FormAboutTest : public MainWindowFixture {
protected:
    static QString text(const FormAbout& box, const char* label) { return child<QLabel>(&box, label)->text(); }
};

}

TEST_F(FormAboutTest, ShowsTheLanguagesTextsAndKeepsTheBuiltInOnesForWhatTheFileLacks)
{
    const struct {
        const char* name;
        const char* language;
        QByteArray file;
        QString title;
        QString appName;
        QString version;
        QString support;
        QString ok;
    } cases[] = {
        {"no language file", "English", "", "About Tallowfield DB System", "Tallowfield", "Version 1.0.2",
         "Technical support", "OK"},
        {"a version text but no name", "English", "[Form]\napp_version=school edition\nbtn_ok=Close\n",
         "About Tallowfield DB System", "Tallowfield", "7.1.1 school edition", "Technical support", "Close"},
        {"the shipped Arabic file", "Arabic", "", QString::fromUtf8("حول نظام قاعدة بيانات تالوفيلد"),
         QString::fromUtf8("تالوفيلد"), QString::fromUtf8("7.1.1 إصدار"), QString::fromUtf8("الدعم الفني"),
         QString::fromUtf8("موافق")},
    };
    // Each case first removes about.eng, so an empty file field means the built-in texts; the
    // second case's file sets only app_version and btn_ok, so the other texts stay built-in.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(filePath("lang/about.eng"));
        if (!c.file.isEmpty())
            writeLanguageFile("about.eng", c.file);
        useLanguage(c.language);
        FormAbout box;
        EXPECT_EQ(box.windowTitle(), c.title);
        EXPECT_EQ(text(box, "lblTitle"), c.appName);
        EXPECT_EQ(text(box, "lblVersion"), c.version);
        EXPECT_EQ(text(box, "labSupport"), c.support);
        EXPECT_EQ(child<QPushButton>(&box, "cmdOK")->text(), c.ok);
        // Arabic lays the box out right to left, any other language left to right.
        EXPECT_EQ(box.layoutDirection(), QString(c.language) == "Arabic" ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(box.property("HelpContextID").toInt(), 100);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(FormAboutTest, EnterEscAndOkAllCloseTheBox)
{
    const std::function<void(FormAbout&)> ways[] = {
        [](FormAbout& box) { QTest::keyClick(&box, Qt::Key_Return); },
        [](FormAbout& box) { QTest::keyClick(&box, Qt::Key_Escape); },
        [](FormAbout& box) { QTest::mouseClick(box.findChild<QPushButton*>("cmdOK"), Qt::LeftButton); },
    };
    // A fresh box per way, made active so the keys reach it.
    for (const auto& close : ways) {
        FormAbout box;
        box.show();
        QApplication::setActiveWindow(&box);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        close(box);
        EXPECT_FALSE(box.isVisible());
    }
}

TEST_F(FormAboutTest, TheLinksOpenTheMakersSupportAndCustomisationPages)
{
    FormAbout box;
    box.show();
    QTest::mouseClick(box.findChild<QLabel*>("labSupport"), Qt::LeftButton);
    QTest::mouseClick(box.findChild<QLabel*>("labOrder"), Qt::LeftButton);
    QTest::mouseClick(box.findChild<QLabel*>("lblTitle"), Qt::LeftButton);
    // Three clicks but two pages: the title label must open none, and support must come before the
    // customisation page.
    EXPECT_EQ(boxes.openedPages(), QStringList({ProductInfo::SupportPage(), ProductInfo::CustomPage()}));
    EXPECT_TRUE(ProductInfo::SupportPage().endsWith("/support.htm"));
    EXPECT_TRUE(ProductInfo::CustomPage().endsWith("/custom.htm"));
}
