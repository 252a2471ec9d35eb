#pragma once

#include <QByteArray>
#include <QString>
#include <any>
#include <memory>
#include <variant>
#include <vector>

// A value of any kind: nothing yet (empty), a database Null, a boolean, a whole number,
// a real number, a date (day number), a text, bytes, an object or an array of values.
// The empty value converts to "", 0, false and day 0, which the storage code relies on.
class Variant {
public:
    enum class Kind { Empty, Null, Boolean, Integer, Double, Date, Text, Bytes, Object, Array };

    Variant() = default;
    Variant(bool value);
    Variant(int value);
    Variant(qint64 value);
    Variant(double value);
    Variant(const QString& value);
    Variant(QString&& value);
    Variant(const char* value);
    Variant(const QByteArray& value);
    Variant(QByteArray&& value);
    Variant(std::vector<Variant> values);

    static Variant Null();
    static Variant FromDate(double dayNumber);
    // Holds any copyable object handle: a pointer, a shared pointer or a small record.
    template <class T>
    static Variant FromObject(T object)
    {
        Variant v;
        v.m_kind = Kind::Object;
        v.m_value = std::make_shared<std::any>(std::move(object));
        return v;
    }

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::Empty; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isNumeric() const;

    QString toText() const;
    double toDouble() const;
    // Whole numbers round halves to even; out of range raises an overflow error.
    qint64 toInteger() const;
    qint32 toInt() const;
    bool toBool() const;
    double toDate() const;
    QByteArray toBytes() const;
    const std::vector<Variant>& toArray() const;

    template <class T>
    bool holds() const
    {
        return m_kind == Kind::Object && std::any_cast<T>(heldObject()) != nullptr;
    }
    // The held object; raises a type mismatch when it holds something else.
    template <class T>
    T object() const
    {
        if (m_kind == Kind::Object) {
            if (const T* held = std::any_cast<T>(heldObject()))
                return *held;
        }
        throwTypeMismatch();
    }

    // Equal values of comparable kinds: numbers by value, texts without regard to case.
    bool sameValue(const Variant& other) const;

private:
    [[noreturn]] void throwTypeMismatch() const;
    void throwIfNull() const;
    const std::any* heldObject() const { return std::get<std::shared_ptr<std::any>>(m_value).get(); }
    // Only the alternative of the kind is ever read; a date is held as its day number.
    template <class T>
    const T& held() const
    {
        return *std::get_if<T>(&m_value);
    }

    // One alternative per kind of storage, so that a value is small and copying it touches only
    // what it holds: the loaders copy hundreds of thousands of them.
    using Storage = std::variant<std::monostate, bool, qint64, double, QString, QByteArray,
                                 std::shared_ptr<std::any>, std::shared_ptr<std::vector<Variant>>>;
    Kind m_kind = Kind::Empty;
    Storage m_value;
};
