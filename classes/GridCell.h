#pragma once

#include "Variant.h"

#include <QString>
#include <functional>

// One cell of the class journal: its kind, the texts it shows or holds and the width it asks for.
class GridCell {
public:
    // The kinds of cell. 0 to 4 are the attendance states, the numbers the journal stores per
    // student and day.
    enum Type : qint32 {
        NotMarked = 0,
        Present = 1,
        Late = 2,
        Sick = 3,
        Absent = 4,
        Number = 100,
        Text = 110,
        Header = 120
    };

    static bool IsAttendance(qint32 type) { return type >= NotMarked && type <= Absent; }
    // True for a text that reads as a number; the empty text does not.
    static bool IsNumeric(const QString& text);

    void Initialize(qint32 type, const QString& name, const QString& value, const QString& description, qint32 width);
    // The column width in twips.
    qint32 width() const { return m_width; }
    void setWidth(qint32 width) { m_width = width; }
    qint32 CellType() const { return m_type; }
    // Stores the kind and announces the new display text.
    void setCellType(qint32 type);
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // The display text of the kind: the state letter, the stored number, or the name.
    QString CellValue() const;
    // The stored number, held as text, whatever the kind.
    const QString& StoredValue() const { return m_value; }
    // Stores a numeric text and announces the display text; anything else raises 666 "The value
    // must be numeric" and changes nothing.
    void setCellValue(const QString& value);
    // Advances an attendance cell to its next state, absent wrapping round to not marked; other
    // kinds are left alone.
    void DblClick();
    const QString& Description() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    const Variant& Tag() const { return m_tag; }
    void setTag(const Variant& tag) { m_tag = tag; }
    // True while the cell shows a value that another copy of the program stored over the one this
    // journal had read.
    bool ChangedElsewhere() const { return m_changedElsewhere; }
    void setChangedElsewhere(bool changed) { m_changedElsewhere = changed; }

    // Hears the new display text after each change of kind or value.
    std::function<void(const QString& value)> OnValueChanged;

private:
    void announce() const;

    qint32 m_type = NotMarked;
    QString m_name;
    QString m_value;
    QString m_description;
    qint32 m_width = 0;
    Variant m_tag;
    bool m_changedElsewhere = false;
};
