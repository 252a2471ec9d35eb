#pragma once

#include "ComponentLibrary.h"
#include "ComponentRegistry.h"
#include "AppError.h"

#include <QUuid>
#include <exception>
#include <memory>

namespace com {

// An object made by a component library, created by its class identity and seen through one
// interface. The interface names its identity (InterfaceId, text in braces) and its version
// (InterfaceVersion) and has a virtual destructor.
template <class Interface>
class ComponentObject {
public:
    // Raises a creation error when the class is not registered, its library is missing, lies
    // outside the program's folder or was built for another interface version, or makes no object.
    static ComponentObject Create(const QUuid& classId)
    {
        std::shared_ptr<ComponentLibrary> library =
            ComponentLibrary::Load(ComponentRegistry::LibraryPath(classId), Interface::InterfaceVersion);
        auto* object = static_cast<Interface*>(library->CreateInstance(classId, Interface::InterfaceId));
        return ComponentObject(std::move(library), object);
    }

    Interface* operator->() const { return m_object.get(); }
    Interface& operator*() const { return *m_object; }

    // Runs the work on the object. What the library raises is raised again as an error made here,
    // its texts copied: the library unloads with its last object, and neither an error type nor a
    // text constant that lives in unloaded code may outlive it.
    template <class Work>
    decltype(auto) Call(Work&& work) const
    {
        try {
            return work(*m_object);
        } catch (const AppError& error) {
            throw AppError(error.number(), ownCopy(error.source()), ownCopy(error.description()));
        } catch (const std::exception& error) {
            throw AppError(AppError::InternalError, QStringLiteral("Component"), QString::fromUtf8(error.what()));
        }
    }

private:
    static QString ownCopy(const QString& text) { return QString(text.constData(), text.size()); }

    ComponentObject(std::shared_ptr<ComponentLibrary> library, Interface* object)
        : m_library(std::move(library)), m_object(object)
    {
    }

    // Declared first so that it is destroyed last: the object's destructor is code of the library.
    std::shared_ptr<ComponentLibrary> m_library;
    std::unique_ptr<Interface> m_object;
};

}
