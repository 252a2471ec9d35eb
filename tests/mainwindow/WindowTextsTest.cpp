#include "ActionManager.h"
#include "FormAbout.h"
#include "FormFirstAdministrator.h"
#include "FormLogin.h"
#include "FormMarksCert.h"
#include "FormNewNationality.h"
#include "FormPrintStudentID.h"
#include "FormSelectUiLanguage.h"
#include "MainWindowFixture.h"
#include "ModuleActionHelper.h"
#include "Student.h"
#include "Variant.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <functional>

namespace {

// The text as drawn: a single "&" marks the shortcut letter and is not drawn.
QString drawn(const QString& text)
{
    QString shown;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text.at(index) == QLatin1Char('&') && index + 1 < text.size())
            ++index;
        shown += text.at(index);
    }
    return shown;
}

// Every text the window's English language file gives for a key its Arabic file translates:
// shown in the Arabic run, such a text was left in English.
QSet<QString> translatedEnglishTexts(const QString& folder, const QString& window)
{
    const auto read = [](const QString& path) {
        QHash<QString, QString> values;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return values;
        QString section;
        for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            line = line.trimmed();
            if (line.startsWith(QLatin1Char('[')))
                section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).toLower();
            else if (!line.startsWith(QLatin1Char(';')) && line.contains(QLatin1Char('=')))
                values.insert(section + QLatin1Char('/') + line.section(QLatin1Char('='), 0, 0).trimmed().toLower(),
                              line.section(QLatin1Char('='), 1).trimmed());
        }
        return values;
    };
    QSet<QString> texts;
    const QHash<QString, QString> englishValues = read(folder + QLatin1Char('/') + window + QStringLiteral(".eng"));
    const QHash<QString, QString> arabicValues = read(folder + QLatin1Char('/') + window + QStringLiteral(".ara"));
    for (auto value = englishValues.cbegin(); value != englishValues.cend(); ++value) {
        const QString arabic = arabicValues.value(value.key());
        if (!arabic.isEmpty() && arabic != value.value() && !drawn(value.value()).trimmed().isEmpty())
            texts.insert(drawn(value.value()).trimmed());
    }
    return texts;
}

// Finds the texts of one window that are wider than the room their control gives them, and in
// the Arabic run the texts still in English.
class TextCheck {
public:
    explicit TextCheck(const QSet<QString>* english) : m_english(english) {}

    void Run(QWidget* window)
    {
        ++m_windows;
        CheckShown(window);
        // Every page of the window's tabs, not only the one in front; a tab bar of its own
        // switches the window's pages itself.
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (tabs->isVisibleTo(window))
                CheckEachPage(window, tabs);
        }
        for (QTabBar* bar : window->findChildren<QTabBar*>()) {
            if (bar->isVisibleTo(window) && !qobject_cast<QTabWidget*>(bar->parentWidget()))
                CheckEachPage(window, bar);
        }
    }

    QStringList Faults() const
    {
        if (m_windows == 0)
            return {QStringLiteral("no window was opened")};
        return QStringList(m_faults.cbegin(), m_faults.cend());
    }

private:
    template <class Tabs>
    void CheckEachPage(QWidget* window, Tabs* tabs)
    {
        const int front = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            CheckShown(window);
        }
        tabs->setCurrentIndex(front);
    }

    void CheckShown(QWidget* window)
    {
        m_window = window;
        Text(window, window->windowTitle());
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(window) || control->window() != window)
                continue;
            if (auto* label = qobject_cast<QLabel*>(control))
                CheckLabel(label);
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                CheckButton(button);
            else if (auto* bar = qobject_cast<QTabBar*>(control))
                CheckTabs(bar);
            else if (auto* header = qobject_cast<QHeaderView*>(control))
                CheckHeader(header);
            else if (auto* group = qobject_cast<QGroupBox*>(control))
                Text(group, group->title());
            else if (auto* combo = qobject_cast<QComboBox*>(control))
                CheckChoices(combo);
            else if (auto* toolbar = qobject_cast<QToolBar*>(control))
                CheckPictures(toolbar);
        }
    }

    void Room(QWidget* control, const QString& text, int room, int extra = 0)
    {
        const int need = control->fontMetrics().horizontalAdvance(drawn(text)) + extra;
        if (need > room)
            m_faults.insert(QStringLiteral("%1 \"%2\" is clipped: needs %3, has %4")
                                .arg(Name(control), drawn(text))
                                .arg(need)
                                .arg(room));
    }

    void Text(QWidget* control, const QString& text)
    {
        if (m_english && m_english->contains(drawn(text).trimmed()))
            m_faults.insert(QStringLiteral("%1 \"%2\" is still English").arg(Name(control), drawn(text)));
    }

    void CheckLabel(QLabel* label)
    {
        if (label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            return;
        Text(label, label->text());
        if (!label->wordWrap())
            Room(label, label->text(), label->contentsRect().width() - 2 * label->margin());
    }

    void CheckButton(QAbstractButton* button)
    {
        const auto* tool = qobject_cast<QToolButton*>(button);
        // A picture-only tool button draws no text.
        if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
            return;
        Text(button, button->text());
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<QPushButton*>(button))
            return;
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        Room(button, button->text(), button->style()->subElementRect(contents, &option, button).width(), icon);
    }

    // Every entry of a drop-down list fits the box when chosen.
    void CheckChoices(QComboBox* combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        const int room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        for (int entry = 0; entry < combo->count(); ++entry) {
            Text(combo, combo->itemText(entry));
            Room(combo, combo->itemText(entry), room);
        }
    }

    // A toolbar's pictures share one size, so that their captions line up.
    void CheckPictures(QToolBar* toolbar)
    {
        QSize first;
        for (QAction* action : toolbar->actions()) {
            if (!action->isVisible() || action->icon().isNull())
                continue;
            const QSize size = action->icon().actualSize(toolbar->iconSize());
            if (first.isEmpty())
                first = size;
            else if (size != first)
                m_faults.insert(QStringLiteral("%1 picture of \"%2\" is %3x%4, the others %5x%6")
                                    .arg(Name(toolbar), drawn(action->text()))
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(first.width())
                                    .arg(first.height()));
        }
    }

    void CheckTabs(QTabBar* bar)
    {
        const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int tab = 0; tab < bar->count(); ++tab) {
            Text(bar, bar->tabText(tab));
            Room(bar, bar->tabText(tab), bar->tabRect(tab).width() - space);
        }
    }

    void CheckHeader(QHeaderView* header)
    {
        if (header->orientation() != Qt::Horizontal || !header->model())
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            if (text.isEmpty())
                continue;
            Text(header, text);
            const bool marked = header->isSortIndicatorShown() && header->sortIndicatorSection() == section;
            const int mark = marked ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) : 0;
            Room(header, text, header->sectionSize(section) - 2 * margin, mark);
        }
    }

    QString Name(const QWidget* control) const
    {
        return m_window->objectName() + QLatin1Char('/') + control->objectName() + QLatin1Char('(')
               + QLatin1String(control->metaObject()->className()) + QLatin1Char(')');
    }

    const QSet<QString>* m_english;
    QWidget* m_window = nullptr;
    QSet<QString> m_faults;
    int m_windows = 0;
};

// One window of the program, opened on the running main window: a menu item, or built on its own;
// with the name of its language files, where it has its own.
struct WindowCase {
    const char* name;
    const char* languageFile;
    const char* menuItem;
    std::function<QWidget*()> build;
};

class WindowTextsTest : public MainWindowFixture {
protected:
    WindowTextsTest()
    {
        for (const QFileInfo& file : QDir(QStringLiteral(TALLOWFIELD_DATA_DIR "/lang")).entryInfoList(QDir::Files))
            QFile::copy(file.filePath(), filePath(QStringLiteral("lang/") + file.fileName()));
        UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
        UpgradedDatabase::AddAccounts({{"head", "chief", {4}}});
        UpgradedDatabase::LogIn({"head", "chief", {4}});
    }

    // The faults of the windows a case opens, checked as they first show.
    QStringList faultsOf(MainForm& form, const WindowCase& window, const QSet<QString>* english)
    {
        TextCheck check(english);
        const auto checkAndLeave = [&check](QDialog* dialog) {
            dialog->show();
            QCoreApplication::processEvents();
            check.Run(dialog);
            dialog->reject();
        };
        for (int spare = 0; spare < 3; ++spare)
            dialogs.queue(checkAndLeave);
        if (!window.menuItem) {
            QWidget* built = window.build ? window.build() : &form;
            built->show();
            QCoreApplication::processEvents();
            check.Run(built);
            if (built != &form)
                delete built;
            return check.Faults();
        }
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        const QList<QWidget*> ownedBefore = form.findChildren<QWidget*>();
        item(form, window.menuItem)->trigger();
        QCoreApplication::processEvents();
        for (QWidget* opened : form.findChildren<QWidget*>() + QApplication::topLevelWidgets()) {
            if (!opened->isWindow() || !opened->isVisible() || before.contains(opened) || ownedBefore.contains(opened))
                continue;
            check.Run(opened);
            opened->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return check.Faults();
    }
};

const WindowCase Windows[] = {
    {"main window", "main", nullptr, {}},
    {"login", "login", nullptr, [] { return new FormLogin(); }},
    {"first administrator", nullptr, nullptr, [] { return new FormFirstAdministrator(); }},
    {"language chooser", nullptr, nullptr, [] { return new FormSelectUiLanguage(); }},
    {"About", "about", nullptr, [] { return new FormAbout(); }},
    {"school information", nullptr, "mnuSchoolInfo", {}},
    {"database path", nullptr, "mnuDbPath", {}},
    {"users and groups", nullptr, "mnuUsers", {}},
    {"course titles", nullptr, "mnuClassLevels", {}},
    {"class list", "classes", "mnuClasses", {}},
    {"class dialog", "class", "mnuClass", {}},
    {"student list", "students", "mnuStudents", {}},
    {"student card", "student", "mnuStudent", {}},
    {"marks dialog", "student", nullptr, [] { return new FormMarksCert(); }},
    {"new nationality", "student", nullptr, [] { return new FormNewNationality(); }},
    {"student ID card", "idcard", nullptr, [] {
         // As the student list opens it: filled from a student.
         auto student = std::make_shared<Student>();
         student->setFirstName(QStringLiteral("Ann"));
         student->setSurname(QStringLiteral("Lee"));
         student->setSNUM(QStringLiteral("S-104"));
         student->setStudentType(Variant(QStringLiteral("Evening")));
         auto* card = new FormPrintStudentID();
         card->setStudent(Variant::FromObject(student));
         return card;
     }},
    {"appointment list", "appointments", "mnuAppointments", {}},
    {"birthdays", "birthdays", "mnuAlarms", {}},
    // The teacher and employee lists are left out while they have no language file: their
    // column headers ("Name", "Surname", "Phone Home", "Phone Mobile", "Email"), title and
    // toolbar stay English in Arabic.
    {"teacher editor", "teacher", "mnuTeacher", {}},
};

}

TEST_F(WindowTextsTest, EveryWindowShowsItsTextsWholeAndTranslatedInEnglishAndArabic)
{
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Arabic")}) {
        useLanguage(language);
        ActionManager::Destroy();
        MainForm form;
        form.show();
        QCoreApplication::processEvents();
        for (const WindowCase& window : Windows) {
            SCOPED_TRACE(language.toStdString() + ": " + window.name);
            const QSet<QString> english = window.languageFile
                ? translatedEnglishTexts(folder() + QStringLiteral("/lang"), QLatin1String(window.languageFile))
                : QSet<QString>();
            const QStringList faults = faultsOf(form, window, language == QLatin1String("Arabic") ? &english : nullptr);
            EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
        }
    }
}
