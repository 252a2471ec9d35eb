#pragma once

#include <QString>
#include <exception>
#include <string>

// The one kind of error the program raises: a number, a source and a description.
// 666 is a message meant for the user; other numbers are unexpected failures.
class AppError : public std::exception {
public:
    static constexpr qint32 UserMessage = 666;
    static constexpr qint32 CannotDecipher = 999;
    static constexpr qint32 Overflow = 6;
    static constexpr qint32 SubscriptOutOfRange = 9;
    static constexpr qint32 TypeMismatch = 13;
    static constexpr qint32 InternalError = 51;
    static constexpr qint32 InvalidUseOfNull = 94;
    static constexpr qint32 ObjectRequired = 424;
    static constexpr qint32 DatabaseError = -2147467259;

    AppError(qint32 number, QString source, QString description);

    qint32 number() const { return m_number; }
    const QString& source() const { return m_source; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    qint32 m_number;
    QString m_source;
    QString m_description;
    std::string m_what;
};
