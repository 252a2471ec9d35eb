#pragma once

#include "AlarmManager.h"
#include "DialogScripts.h"
#include "HelpViewer.h"
#include "MainForm.h"
#include "MessageBoxRecorder.h"
#include "ScopedScreenSize.h"
#include "Settings.h"
#include "SchemaUpgrade.h"
#include "UpgradedDatabase.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <memory>
#include <vector>

// A fresh program folder with the shipped language files of the main window and the About box,
// the answers to every box and dialog, and a record of the help pages asked for.
class MainWindowFixture : public ProgramFolderFixture {
protected:
    MainWindowFixture()
    {
        for (const char* name : {"main.eng", "main.ara", "about.eng", "about.ara"}) {
            QFile::copy(QStringLiteral(TALLOWFIELD_DATA_DIR "/lang/") + name,
                        filePath(QStringLiteral("lang/") + name));
        }
        ModuleStart::HelpFile = folder() + QStringLiteral("/Help");
        // Each test starts with a reminder that has not yet seen today.
        AlarmManager::Destroy();
    }

    void useLanguage(const QString& language) { Settings::instance().setLanguageUsed(language); }

    void writeLanguageFile(const QString& name, const QByteArray& text) const
    {
        QFile file(filePath(QStringLiteral("lang/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    template <class Child>
    static Child* child(const QObject* parent, const QString& name)
    {
        auto* found = parent->findChild<Child*>(name);
        EXPECT_NE(found, nullptr) << qPrintable(name);
        return found;
    }

    // The first line of every box shown since `shownBefore` boxes had been shown.
    QStringList boxesShownSince(std::size_t shownBefore) const
    {
        QStringList firstLines;
        for (std::size_t index = shownBefore; index < boxes.shown().size(); ++index)
            firstLines << boxes.shown()[index].prompt.section('\n', 0, 0);
        return firstLines;
    }

    // Closes and deletes the visible windows not among `before` (dialogs only when asked), so that
    // the next case starts without them; gives their object names.
    static QStringList closeWindowsOpenedSince(const QWidgetList& before, bool dialogsToo)
    {
        std::vector<QPointer<QWidget>> opened;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!before.contains(window) && window->isVisible() && (dialogsToo || !qobject_cast<QDialog*>(window)))
                opened.emplace_back(window);
        }
        QStringList names;
        for (const QPointer<QWidget>& window : opened) {
            names << window->objectName();
            window->close();
        }
        for (const QPointer<QWidget>& window : opened)
            delete window.data();
        return names;
    }

    static QAction* item(const MainForm& form, const QString& name) { return child<QAction>(&form, name); }
    static QListWidget* commandList(const MainForm& form) { return child<QListWidget>(&form, "lstCommands"); }

    // The entry's picture as the list shows it, to compare with the picture it should have.
    static QImage picture(const QIcon& icon) { return icon.pixmap(48, 48).toImage(); }

    MessageBoxRecorder boxes;
    DialogScripts dialogs;
    ScopedScreenSize screen{1280, 900};
    std::vector<HelpViewer::Request> helpShown;
    ScopedSeam<void(const HelpViewer::Request&)> help{
        HelpViewer::seam(), [this](const HelpViewer::Request& request) { helpShown.push_back(request); }};
};
