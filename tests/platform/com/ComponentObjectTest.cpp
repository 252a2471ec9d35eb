/*
 * Checks com::ComponentObject::Create, which looks a class id up in a registry file in the program
 * folder, loads the shared library named there and asks it for an object. The fixture points
 * ProgramFolder at a temporary folder through a ScopedSeam for its whole lifetime and writes the
 * registry itself. isLoaded uses dlopen with RTLD_NOLOAD to tell whether a library is still
 * mapped. One test shows objects are destroyed before their library unloads; the other runs
 * refused registrations, each of which must raise CannotCreateObject and leave nothing loaded.
 */
#include "ComponentError.h"
#include "ComponentObject.h"
#include "ITestObject.h"
#include "ProgramFolder.h"
#include "ScopedSeam.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QUuid TestObjectClass = QUuid::fromString(QLatin1String(TestObjectClassId));
// A class id the test component does not make.
constexpr char OtherClassId[] = "{11111111-2222-3333-4444-555555555555}";
const QString LibraryName = QStringLiteral("libtestobject.so");

class ComponentObjectTest : public ::testing::Test {
protected:
    QString programFolder() const { return m_programFolder.path(); }
    QString elsewhere() const { return m_elsewhere.path(); }

    // ASSERT_TRUE returns only from this helper, so a failed copy ends the helper but not the case
    // that called it.
    static void copyLibrary(const QString& built, const QString& target)
    {
        ASSERT_TRUE(QFile::copy(built, target)) << qPrintable(target);
    }
    void registerClasses(const QStringList& lines) const
    {
        // The registry file sits directly in the program folder under the name
        // com::ComponentRegistry::FileName.
        QFile file(programFolder() + QLatin1Char('/') + QLatin1String(com::ComponentRegistry::FileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write(lines.join(QLatin1Char('\n')).toUtf8());
    }
    static bool isLoaded(const QString& path)
    {
        // RTLD_NOLOAD never loads anything; it returns a handle only for a library already mapped.
        // That handle adds a reference, which dlclose drops again.
        void* handle = dlopen(path.toUtf8().constData(), RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    }

private:
    QTemporaryDir m_programFolder;
    QTemporaryDir m_elsewhere;
    // For as long as the fixture lives, ProgramFolder reports the temporary program folder.
    ScopedSeam<QString()> m_folderSeam{ProgramFolder::seam(), [this] { return m_programFolder.path(); }};
};

TEST_F(ComponentObjectTest, TheRegisteredClassIsMadeAndDeletedBeforeItsLibraryUnloads)
{
    const QString library = programFolder() + "/components/" + LibraryName;
    QDir(programFolder()).mkdir("components");
    copyLibrary(TEST_COMPONENT, library);
    // The registry accepts a comment line, a blank line and spaces around "="; the path is
    // relative to the program folder.
    registerClasses({"# test components", "", QStringLiteral("%1 = components/%2").arg(TestObjectClassId, LibraryName)});

    int destructions = 0;
    {
        // Two objects from the same library, both alive until the end of the block.
        auto object = com::ComponentObject<ITestObject>::Create(TestObjectClass);
        auto second = com::ComponentObject<ITestObject>::Create(TestObjectClass);
        EXPECT_EQ(object->Answer(), 42);
        object->CountDestructionIn(&destructions);
        second->CountDestructionIn(&destructions);
        EXPECT_TRUE(isLoaded(library));
    }
    // Both destructors ran, and only then was the library unmapped; the destructor code lives in
    // the library, so it must run first.
    EXPECT_EQ(destructions, 2);
    EXPECT_FALSE(isLoaded(library));
}

TEST_F(ComponentObjectTest, EveryOtherRegistrationIsACreationErrorThatLeavesNothingLoaded)
{
    const QString registered = QStringLiteral("%1=%2").arg(TestObjectClassId, LibraryName);
    struct Case {
        const char* name;
        const char* askedClass;
        std::function<void()> arrange;
    };
    // Every case asks for a class the registry cannot lead to a usable object, for a different
    // reason.
    const Case cases[] = {
        {"no registry file", TestObjectClassId, [&] { copyLibrary(TEST_COMPONENT, programFolder() + "/" + LibraryName); }},
        {"another class registered", TestObjectClassId,
         [&] {
             copyLibrary(TEST_COMPONENT, programFolder() + "/" + LibraryName);
             registerClasses({QStringLiteral("%1=%2").arg(OtherClassId, LibraryName)});
         }},
        {"the library is missing", TestObjectClassId, [&] { registerClasses({registered}); }},
        {"built for an older interface version", TestObjectClassId,
         [&] {
             // This build reports one interface version below ITestObject::InterfaceVersion.
             copyLibrary(OLDER_TEST_COMPONENT, programFolder() + "/" + LibraryName);
             registerClasses({registered});
         }},
        {"an absolute path outside the program folder", TestObjectClassId,
         [&] {
             copyLibrary(TEST_COMPONENT, elsewhere() + "/" + LibraryName);
             registerClasses({QStringLiteral("%1=%2/%3").arg(TestObjectClassId, elsewhere(), LibraryName)});
         }},
        {"a relative path that leaves the program folder", TestObjectClassId,
         [&] {
             copyLibrary(TEST_COMPONENT, elsewhere() + "/" + LibraryName);
             // The relative path climbs out of the program folder with "..".
             const QString relative = QDir(programFolder()).relativeFilePath(elsewhere() + "/" + LibraryName);
             registerClasses({QStringLiteral("%1=%2").arg(TestObjectClassId, relative)});
         }},
        {"a link in the program folder to a library outside it", TestObjectClassId,
         [&] {
             copyLibrary(TEST_COMPONENT, elsewhere() + "/" + LibraryName);
             // The link lies inside the program folder but resolves outside it, and must still be
             // refused.
             ASSERT_TRUE(QFile::link(elsewhere() + "/" + LibraryName, programFolder() + "/" + LibraryName));
             registerClasses({registered});
         }},
        {"a file that is no library", TestObjectClassId,
         [&] {
             QFile file(programFolder() + "/" + LibraryName);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a library");
             file.close();
             registerClasses({registered});
         }},
        {"a library that does not make the class", OtherClassId,
         [&] {
             // The registry leads to a real library, but that library returns no object for
             // OtherClassId.
             copyLibrary(TEST_COMPONENT, programFolder() + "/" + LibraryName);
             registerClasses({QStringLiteral("%1=%2").arg(OtherClassId, LibraryName)});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders are emptied first, registry included, so nothing from the previous case
        // remains.
        for (const QString& folder : {programFolder(), elsewhere()}) {
            for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::System))
                QFile::remove(folder + "/" + entry);
        }
        c.arrange();
        try {
            com::ComponentObject<ITestObject>::Create(QUuid::fromString(QLatin1String(c.askedClass)));
            ADD_FAILURE() << "an object was created";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), com::CannotCreateObject);
            EXPECT_FALSE(error.description().isEmpty());
        }
        // A refused creation must leave neither copy of the library mapped.
        EXPECT_FALSE(isLoaded(programFolder() + "/" + LibraryName));
        EXPECT_FALSE(isLoaded(elsewhere() + "/" + LibraryName));
    }
}

}
