#pragma once

#include <cstdint>

namespace ado {
class Connection;
}

// The class identity under which the fee library registers its entry object.
inline constexpr char FeeManagerClassId[] = "{AE9CD130-2DBA-4D7D-9A77-CC4DF8290DA8}";

// The fee library's entry object as the program calls it. The program creates a new one for each
// use, by class identity, and lends it the shared connection for the length of a call.
class IFeeManager {
public:
    static constexpr char InterfaceId[] = "{285372C7-0DDD-40DA-9115-D556AA4AA2EA}";
    static constexpr std::int32_t InterfaceVersion = 1;

    virtual ~IFeeManager() = default;

    // Creates the fee tables that the database lacks; never raises and keeps no reference to the
    // connection.
    virtual void UpdateDB(ado::Connection& con) = 0;
};
