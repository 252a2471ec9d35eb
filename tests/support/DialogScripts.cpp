/*
 * Hooks the modal dialog seam so that each dialog the program shows goes to the next queued script
 * instead of waiting for a user. The seam answers with the dialog's result after the script ran.
 * The static helpers find controls by object name and drive them with QTest, and the script makers
 * build on them.
 */
#include "DialogScripts.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

DialogScripts::DialogScripts()
    : m_seam(ModalDialog::seam(), [this](QDialog* dialog) {
          m_shown << dialog->objectName();
          // With no script left, the dialog is rejected so the program goes on as if it were
          // cancelled, and the test is marked failed.
          if (m_scripts.empty()) {
              ADD_FAILURE() << "No script for the dialog " << qPrintable(dialog->objectName());
              dialog->reject();
              return dialog->result();
          }
          // The script is taken off the queue before it runs, so a dialog it opens in turn gets
          // the script after it.
          const Script script = std::move(m_scripts.front());
          m_scripts.pop_front();
          script(dialog);
          return dialog->result();
      })
{
}

void DialogScripts::Type(QDialog* dialog, const QString& box, const QString& text)
{
    auto* edit = dialog->findChild<QLineEdit*>(box);
    ASSERT_NE(edit, nullptr) << qPrintable(box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

void DialogScripts::Click(QDialog* dialog, const QString& button)
{
    auto* push = dialog->findChild<QPushButton*>(button);
    ASSERT_NE(push, nullptr) << qPrintable(button);
    QTest::mouseClick(push, Qt::LeftButton);
}

DialogScripts::Script DialogScripts::LogIn(const QString& login, const QString& password)
{
    return [login, password](QDialog* dialog) {
        Type(dialog, QStringLiteral("txtLogin"), login);
        Type(dialog, QStringLiteral("txtPassword"), password);
        Click(dialog, QStringLiteral("btnLogin"));
    };
}

DialogScripts::Script DialogScripts::PressCancel()
{
    return [](QDialog* dialog) { Click(dialog, QStringLiteral("btnCancel")); };
}

DialogScripts::Script DialogScripts::PressEscape()
{
    return [](QDialog* dialog) {
        dialog->show();
        QTest::keyClick(dialog, Qt::Key_Escape);
    };
}

DialogScripts::Script DialogScripts::CloseBox()
{
    return [](QDialog* dialog) {
        dialog->show();
        dialog->close();
    };
}
