/*
 * Implements IFeeManager with an UpdateDB that only creates minimal fees and cashflows tables, and
 * exports C functions that report the interface version and create an instance.
 */
#include "ComponentEntryPoints.h"
#include "Connection.h"
#include "IFeeManager.h"

#include <strings.h>

namespace {

class FeeManagerStandIn : public IFeeManager {
public:
    void UpdateDB(ado::Connection& con) override
    {
        con.Execute("create table if not exists fees (fee_id INTEGER PRIMARY KEY AUTOINCREMENT)");
        con.Execute("create table if not exists cashflows (fee_id INTEGER)");
    }
};

}

extern "C" std::int32_t ComponentInterfaceVersion()
{
    return IFeeManager::InterfaceVersion;
}

extern "C" void* ComponentCreateInstance(const char* classId, const char* interfaceId)
{
    // Ids are compared ignoring case; any other class or interface gets null.
    if (strcasecmp(classId, FeeManagerClassId) != 0 || strcasecmp(interfaceId, IFeeManager::InterfaceId) != 0)
        return nullptr;
    return static_cast<IFeeManager*>(new FeeManagerStandIn);
}
