#include "Cashflow.h"
#include "ComponentEntryPoints.h"
#include "Fee.h"
#include "FeeManager.h"
#include "LiveObject.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUuid>
#include <algorithm>
#include <dlfcn.h>

// The exports through which the program finds, makes, registers and unregisters the library's
// classes and learns whether the library may be unloaded. Only these leave the library; everything
// else stays inside it.

namespace {

bool same(const char* identity, const char* other)
{
    return QUuid::fromString(QLatin1String(identity)) == QUuid::fromString(QLatin1String(other));
}

template <class Interface, class Class>
void* make(const char* interfaceId)
{
    return same(interfaceId, Interface::InterfaceId) ? static_cast<Interface*>(new Class) : nullptr;
}

const char* const CreatableClasses[] = {FeeManagerClassId, FeeClassId, CashflowClassId};

// The library's own file name, as the registry names it relative to the program's folder.
QString libraryFileName()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&libraryFileName), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
}

bool isOurs(const QString& line)
{
    const QUuid registered(line.section(QLatin1Char('='), 0, 0).trimmed());
    return std::any_of(std::begin(CreatableClasses), std::end(CreatableClasses),
                       [&](const char* id) { return registered == QUuid::fromString(QLatin1String(id)); });
}

// Rewrites the registry file with its other lines and, when registering, this library's classes
// after them; 0 on success. A missing file holds no line.
std::int32_t rewriteRegistry(const char* registryPath, bool registering)
{
    const QString fileName = libraryFileName();
    if (!registryPath || fileName.isEmpty())
        return 1;
    QFile file(QString::fromLocal8Bit(registryPath));
    QStringList lines;
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return 1;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!isOurs(line))
                lines << line;
        }
        file.close();
    } else if (!registering) {
        return 0;
    }
    if (registering) {
        for (const char* id : CreatableClasses)
            lines << QLatin1String(id) + QLatin1Char('=') + fileName;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    const QByteArray content = lines.isEmpty() ? QByteArray() : (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    return file.write(content) == content.size() && file.flush() ? 0 : 1;
}

}

extern "C" std::int32_t ComponentInterfaceVersion()
{
    return LedgroveInterfaceVersion;
}

extern "C" void* ComponentCreateInstance(const char* classId, const char* interfaceId)
{
    if (!classId || !interfaceId)
        return nullptr;
    if (same(classId, FeeManagerClassId))
        return make<IFeeManager, FeeManager>(interfaceId);
    if (same(classId, FeeClassId))
        return make<IFee, Fee>(interfaceId);
    if (same(classId, CashflowClassId))
        return make<ICashflow, Cashflow>(interfaceId);
    return nullptr;
}

// Keeps the registry's other lines and puts this library's classes after them.
extern "C" std::int32_t ComponentRegister(const char* registryPath)
{
    return rewriteRegistry(registryPath, true);
}

// Takes this library's classes out of the registry and keeps its other lines.
extern "C" std::int32_t ComponentUnregister(const char* registryPath)
{
    return rewriteRegistry(registryPath, false);
}

extern "C" std::int32_t ComponentCanUnloadNow()
{
    return LiveObject::Count() == 0 ? 0 : 1;
}
