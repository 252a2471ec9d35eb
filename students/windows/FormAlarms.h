#pragma once

#include "LanguageTexts.h"

#include <QWidget>

class FromToCtrl;
class QAction;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// The students whose birthday falls in a range of days, today and tomorrow when it opens; a row
// opens a student list on that student. Activating the window acknowledges the birthday reminder.
class FormAlarms : public QWidget {
    Q_OBJECT

public:
    // Fills the list and shows the window at its remembered place.
    explicit FormAlarms(QWidget* owner = nullptr);

    // Refills the list from the database for the range of the date control.
    void FillAlarms();
    void ApplyLanguage();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AddRow(const QString& firstName, const QString& surname, double dob);
    QString Description(const QString& name, double dob) const;
    void ShowStudent(const QTreeWidgetItem* row) const;

    QToolBar* TB;
    FromToCtrl* fromToFilter;
    QAction* actionShow;
    QTreeWidget* lstAlarms;
    LanguageTexts m_language;
};
