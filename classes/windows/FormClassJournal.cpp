/*
 * Builds the journal dialog: a toolbar with one Print action over a ClassJornal grid, fed by the
 * ClassJournalData in m_journal. The constructor loads the "journal" language texts into m_texts
 * before ApplyLanguage and setClass read them. setClass then builds the journal with translated
 * headers, hands its matrix to the grid and sizes the window to it. Every close passes through
 * done and QueryUnload, which asks about saving only when the grid reports changes.
 */
#include "FormClassJournal.h"

#include "ActionManager.h"
#include "Class.h"
#include "ClassJornal.h"
#include "ErrorManager.h"
#include "EventDispatcher.h"
#include "HandledConnection.h"
#include "MessageBox.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "ProductInfo.h"
#include "ProgramIcons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 330;
constexpr int TwipsPerPixel = 15;

// The header keys of the ten fixed columns with the texts shown when the language file lacks them.
const char* const HeaderKeys[][2] = {
    {"no", "No"},           {"id", "ID"},
    {"firstname", "First Name"}, {"secondname", "Second Name"},
    {"familyname", "Family Name"}, {"motherphone", "Mother's Phone"},
    {"phonehome", "Home Phone"}, {"1_mark", "Mark 1"},
    {"2_mark", "Mark 2"},   {"certificate", "Certificate"}};

}

FormClassJournal::FormClassJournal(QWidget* owner)
    : QDialog(owner), tb(new QToolBar(this)),
      btnPrint(tb->addAction(ProgramIcons::Named(QStringLiteral("document-print")), QStringLiteral("Print"))),
      CJ(new ClassJornal(this))
{
    setObjectName(QStringLiteral("FormClassJournal"));
    setWindowTitle(QStringLiteral("Journal - "));
    setProperty("HelpContextID", HelpTopic);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    tb->setObjectName(QStringLiteral("tb"));
    tb->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnPrint->setObjectName(QStringLiteral("print"));
    btnPrint->setToolTip(QStringLiteral("Print the attendance report"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tb);
    layout->addWidget(CJ, 1);
    // 6195 and 4680 twips at 15 per pixel give 413 by 312 pixels.
    setMinimumSize(6195 / TwipsPerPixel, 4680 / TwipsPerPixel);
    // The window stays at this size until setClass fits it to a journal.
    resize(minimumSize());
    ConnectHandled(btnPrint, &QAction::triggered, this, &FormClassJournal::Print);
    m_texts = LanguageTexts::ForWindow(QStringLiteral("journal"));
    ApplyLanguage();
}

void FormClassJournal::setClass(std::shared_ptr<::Class> record)
{
    // The class names the window, whatever the language file's caption: it replaces that at once.
    setWindowTitle(QStringLiteral("Journal - ") + record->ToString());
    QStringList headers;
    for (const auto& [key, builtIn] : HeaderKeys)
        headers << m_texts.Text(QStringLiteral("List"), QLatin1String(key), QLatin1String(builtIn));
    m_journal.Build(std::move(record), headers);
    CJ->setDataSource(m_journal.matrix());
    FitToJournal();
}

void FormClassJournal::FitToJournal()
{
    // The design size shows the name columns and not one class day: the window opens as large as
    // its journal, up to nine tenths of the screen, which leaves room for its frame.
    const QSize screen(ModuleStart::ScreenWidth * 9 / 10, ModuleStart::ScreenHeight * 9 / 10);
    // Invalidated so that the size hint counts the columns the new matrix brought.
    layout()->invalidate();
    // On a 1920 by 1080 screen the hint is capped at 1728 by 972, then raised to at least 413 by
    // 312.
    resize(sizeHint().boundedTo(screen).expandedTo(minimumSize()));
}

bool FormClassJournal::isClassDay(double day) const
{
    // False before setClass, when no record is held to test.
    return m_journal.record() && ClassJournalData::IsClassDay(*m_journal.record(), day);
}

void FormClassJournal::ApplyLanguage()
{
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), this);
    setWindowTitle(m_texts.Text(QStringLiteral("Form"), QStringLiteral("title"), windowTitle()));
    btnPrint->setText(m_texts.Text(QStringLiteral("Toolbar"), QStringLiteral("print"), btnPrint->text()));
    btnPrint->setToolTip(m_texts.Text(QStringLiteral("Tooltips"), QStringLiteral("print"), btnPrint->toolTip()));
    m_saveQuestion = m_texts.Text(QStringLiteral("Messages"), QStringLiteral("question_save"),
                                  QStringLiteral("Do you want to save the changes to the journal?"));
    const auto message = [this](const char* key, const QString& builtIn) {
        return m_texts.Text(QStringLiteral("Messages"), QLatin1String(key), builtIn);
    };
    // The journal data takes its three messages in the chosen language, each falling back to its
    // own built-in words.
    m_journal.setChangedElsewhereWords(message("changed_elsewhere", ClassJournalData::ChangedElsewhereWords));
    m_journal.setClassDeletedWords(message("class_deleted", ClassJournalData::ClassDeletedWords));
    m_journal.setStudentsGoneWords(message("students_gone", ClassJournalData::StudentsGoneWords));
}

void FormClassJournal::done(int result)
{
    // When QueryUnload refuses, the dialog stays open and done does nothing.
    if (QueryUnload())
        QDialog::done(result);
}

bool FormClassJournal::QueryUnload()
{
    if (!CJ->Dirty())
        return true;
    // Starts false, so Cancel, or an error from the box or from Save handled by HandleErrorsOf,
    // keeps the window open.
    bool closing = false;
    ErrorManager::instance().HandleErrorsOf([&] {
        switch (MessageBox::Show(m_saveQuestion, MessageBox::Buttons::YesNoCancel, MessageBox::Icon::Question,
                                 ProductInfo::Name, this)) {
        case MessageBox::Answer::Cancel:
            return;
        case MessageBox::Answer::Yes:
            m_journal.Save();
            // Fired only after Save has returned, with the id of the class saved.
            EventDispatcher::instance().FireOnJournalSaved(m_journal.record()->id());
            [[fallthrough]];
        // No lands here: the changes are dropped and the window closes.
        default:
            closing = true;
        }
    });
    return closing;
}

void FormClassJournal::Print()
{
    // The wait cursor spans only the print action and is restored after HandleErrorsOf returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ErrorManager::instance().HandleErrorsOf([this] {
        // The action gets a two-item list: the class record, then the journal matrix the grid
        // shows.
        ActionManager::instance().Execute(QStringLiteral("ActionPrintAttendanceAll"),
                                          Variant(std::vector<Variant>{Variant::FromObject(m_journal.record()),
                                                                       Variant::FromObject(m_journal.matrix())}));
    });
    QApplication::restoreOverrideCursor();
}
