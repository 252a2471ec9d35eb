#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the product's title, edition and version line in the interface language, and
// links to the maker's support and customisation pages.
class FormAbout : public QDialog {
    Q_OBJECT

public:
    explicit FormAbout(QWidget* owner = nullptr);

    // The texts of the language file "about"; each text it lacks keeps the built-in one.
    void ApplyLanguage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* lblTitle;
    QLabel* lblEdition;
    QLabel* lblVersion;
    QLabel* labSupport;
    QLabel* labOrder;
    QPushButton* cmdOK;
};
