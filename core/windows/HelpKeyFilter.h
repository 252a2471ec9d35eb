#pragma once

#include <QObject>

// F1 in any window of the program opens the help page of that window: the help context number of
// the focused control or, failing that, of the controls around it up to its window; the table of
// contents when none of them has one. Windows keep their number in the property "HelpContextID".
class HelpKeyFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
