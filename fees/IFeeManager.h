#pragma once

#include "AppError.h"
#include "DataTypes.h"
#include "IFee.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ado {
class Connection;
}

// The class identity under which the fee library registers its entry object.
inline constexpr char FeeManagerClassId[] = "{AE9CD130-2DBA-4D7D-9A77-CC4DF8290DA8}";

using FeeList = std::vector<std::unique_ptr<IFee>>;

// The fee library's entry object as the program calls it. The program creates a new one for each
// use, by class identity, and lends it the shared connection for the length of a call. Objects it
// hands out (GetFees) belong to the caller, who deletes them before the entry object.
class IFeeManager {
public:
    static constexpr char InterfaceId[] = "{285372C7-0DDD-40DA-9115-D556AA4AA2EA}";
    static constexpr std::int32_t InterfaceVersion = LedgroveInterfaceVersion;

    virtual ~IFeeManager() = default;

    // Creates the fee tables that the database lacks; never raises and keeps no reference to the
    // connection.
    virtual void UpdateDB(ado::Connection& con) = 0;

    // The members below came with the second interface version. Their bodies only serve
    // implementations written for the first one; the version check keeps such a library from ever
    // being loaded in place of the fee library.

    // The student's fees with their instalments.
    virtual FeeList GetFees(ado::Connection&, std::int32_t /*studentId*/) { notProvided(); }
    // Shows the modal "Fee Details" dialog on the fee; true when the user saved it (the fee then
    // passed validation and holds its recomputed schedule). Stores nothing.
    virtual bool ShowFeeForm(IFee&) { notProvided(); }
    // Shows the modal list of the student's fees, which stores every change itself.
    virtual void ShowFees(ado::Connection&, std::int32_t /*studentId*/) { notProvided(); }

private:
    [[noreturn]] static void notProvided()
    {
        throw AppError(438, QString(), QStringLiteral("Object doesn't support this property or method"));
    }
};
