#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <utility>
#include <vector>

// What the inputs inside a window hold (one-line and plain text boxes, check boxes, date boxes),
// each beside its box: to tell which ones the user changed since the window showed a record, and to
// put just those back after the window has shown the record again as another window stored it.
class InputValues {
public:
    static InputValues Of(const QWidget* window);
    // Puts back into their boxes the values that differ from what `shown` held for the same boxes.
    void PutBackChangedSince(const InputValues& shown) const;

private:
    std::vector<std::pair<QPointer<QWidget>, QVariant>> m_values;
};
