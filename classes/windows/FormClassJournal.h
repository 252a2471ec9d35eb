#pragma once

#include "ClassJournalData.h"
#include "LanguageTexts.h"

#include <QDialog>
#include <memory>

class Class;
class ClassJornal;
class QAction;
class QToolBar;

// The class journal: every live enrolled student of one class with their end results and their
// attendance on every class day. Nothing is written while it is open; closing after a change asks
// whether to save, and a save that fails keeps the window open with every change.
class FormClassJournal : public QDialog {
    Q_OBJECT

public:
    explicit FormClassJournal(QWidget* owner = nullptr);

    const std::shared_ptr<::Class>& Class() const { return m_journal.record(); }
    // Shows the class in the caption and builds the journal from the database; errors raise.
    void setClass(std::shared_ptr<::Class> record);
    bool isClassDay(double day) const;
    void ApplyLanguage();

    ClassJornal* Grid() const { return CJ; }
    const ClassJournalData& Journal() const { return m_journal; }

    // Closing asks about unsaved changes: Yes saves, No drops them, Cancel stays. Every way of
    // closing (the close box, Esc, the owner) ends here, so the question is asked once.
    void done(int result) override;

private:
    // True when the window may close.
    bool QueryUnload();
    void Print();
    void FitToJournal();

    QToolBar* tb;
    QAction* btnPrint;
    ClassJornal* CJ;
    LanguageTexts m_texts;
    QString m_saveQuestion;
    ClassJournalData m_journal;
};
