/*
 * Two source adapters, one for result columns and one for function arguments, share the read
 * template. Two target adapters, one for bound parameters and one for function results, share the
 * write template. Each adapter offers the same calls (type, integer, real, text, blob, or null,
 * integer, real, text, blob), so either template compiles with either adapter. Column text is
 * pooled through RepeatedTexts, while argument text is decoded each time. write returns whatever
 * the target's call returns: a result code for Parameter, nothing for Result.
 */
#pragma once

#include "AppError.h"
#include "RepeatedTexts.h"
#include "Variant.h"

#include <sqlite3.h>

// Conversions between Variants and SQLite values, written once for the two places SQLite hands
// values over (result columns, function arguments) and the two it takes them (bound parameters,
// function results).
namespace ado::SqlValue {

// texts is held by reference and must outlive the Column; index is both SQLite's column and the
// pool's column.
struct Column {
    sqlite3_stmt* statement;
    int index;
    RepeatedTexts& texts;

    int type() const { return sqlite3_column_type(statement, index); }
    qint64 integer() const { return sqlite3_column_int64(statement, index); }
    double real() const { return sqlite3_column_double(statement, index); }
    QString text() const
    {
        // Text is fetched before the byte count, so the count is that of the UTF-8 form SQLite
        // just made.
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return texts.Text(index, utf8, sqlite3_column_bytes(statement, index));
    }
    QByteArray blob() const
    {
        // As with text, the blob is fetched before its size.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        return QByteArray(bytes, sqlite3_column_bytes(statement, index));
    }
};

struct Argument {
    sqlite3_value* value;

    int type() const { return sqlite3_value_type(value); }
    qint64 integer() const { return sqlite3_value_int64(value); }
    double real() const { return sqlite3_value_double(value); }
    QString text() const
    {
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return QString::fromUtf8(utf8, sqlite3_value_bytes(value));
    }
    QByteArray blob() const
    {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
        return QByteArray(bytes, sqlite3_value_bytes(value));
    }
};

template <class Source>
Variant read(const Source& source)
{
    // SQLITE_NULL falls to the default and gives Variant::Null(); RowReader::Value checks for Null
    // itself first.
    switch (source.type()) {
    case SQLITE_INTEGER:
        return Variant(source.integer());
    case SQLITE_FLOAT:
        return Variant(source.real());
    case SQLITE_TEXT:
        return Variant(source.text());
    case SQLITE_BLOB:
        return Variant(source.blob());
    default:
        return Variant::Null();
    }
}

// Binds one parameter; each call gives SQLite's result code.
struct Parameter {
    sqlite3_stmt* statement;
    int position;

    int null() const { return sqlite3_bind_null(statement, position); }
    int integer(qint64 value) const { return sqlite3_bind_int64(statement, position, value); }
    int real(double value) const { return sqlite3_bind_double(statement, position, value); }
    int text(const QByteArray& utf8) const
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, which is needed because
        // the caller's toUtf8() result is a temporary gone after the call.
        return sqlite3_bind_text(statement, position, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
    }
    int blob(const QByteArray& bytes) const
    {
        return sqlite3_bind_blob(statement, position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
};

struct Result {
    sqlite3_context* context;

    void null() const { sqlite3_result_null(context); }
    void integer(qint64 value) const { sqlite3_result_int64(context, value); }
    void real(double value) const { sqlite3_result_double(context, value); }
    void text(const QByteArray& utf8) const
    {
        // As with parameters, SQLite copies the temporary bytes before the call returns.
        sqlite3_result_text(context, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
    }
    void blob(const QByteArray& bytes) const
    {
        sqlite3_result_blob(context, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
};

// Booleans go in as 0 or 1 and dates as their day number; objects and arrays have no SQL form.
template <class Target>
auto write(const Variant& value, const Target& target)
{
    switch (value.kind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null:
        return target.null();
    case Variant::Kind::Boolean:
        // Example: true is stored as the integer 1, false as 0.
        return target.integer(value.toBool() ? 1 : 0);
    case Variant::Kind::Integer:
        return target.integer(value.toInteger());
    case Variant::Kind::Double:
    // A date goes in as a real, its day number, and RowReader::Date reads a real back as it is.
    case Variant::Kind::Date:
        return target.real(value.toDouble());
    case Variant::Kind::Text:
        return target.text(value.toText().toUtf8());
    case Variant::Kind::Bytes:
        return target.blob(value.toBytes());
    default:
        // Kinds the switch does not name have no SQL form and raise a type mismatch.
        throw AppError(AppError::TypeMismatch, QStringLiteral("Database"),
                       QStringLiteral("Type mismatch: an object or an array has no database value"));
    }
}

}
