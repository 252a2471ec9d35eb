/*
 * Checks ConnectHandled, which ties a signal to a callable for as long as a context object lives.
 * An AppError thrown by the callable is reported in a single box that prompts to send a bug
 * report. It leaves PendingError's number at 0 and the window visible, and later signals still
 * reach the callable. The callable may take only the leading arguments of the signal. Once the
 * context object is destroyed, it no longer runs.
 */
#include "AppError.h"
#include "HandledConnection.h"
#include "MessageBoxRecorder.h"
#include "PendingError.h"
#include "WindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <memory>

namespace {

class HandledConnectionTest : public WindowFixture {
protected:
    QComboBox* box = place(new QComboBox(&window));
    MessageBoxRecorder boxes;
};

}

TEST_F(HandledConnectionTest, ACallableRaisingIsReportedOnceAndTheWindowGoesOn)
{
    box->addItems({"first", "second", "third"});
    QList<int> chosen;
    // Index 1 throws, yet index 2 still arrives, so one throw neither ends the connection nor
    // blocks later calls.
    ConnectHandled(box, &QComboBox::currentIndexChanged, &window, [&](int index) {
        chosen.push_back(index);
        if (index == 1)
            throw AppError(AppError::UserMessage, "Form", "Select a class first");
    });
    box->setCurrentIndex(1);
    box->setCurrentIndex(2);

    EXPECT_EQ(chosen, (QList<int>{1, 2}));
    EXPECT_EQ(boxes.prompts(), QStringList{"Error: Select a class first\nSend bug report now?"});
    EXPECT_EQ(PendingError::Number(), 0);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(HandledConnectionTest, ACallableTakesTheLeadingArgumentsItAsksFor)
{
    QStandardItemModel rows(3, 1);
    QItemSelectionModel selection(&rows);
    QAction action(&window);
    QList<int> current;
    int triggers = 0;
    // currentRowChanged passes the current and the previous index, and the callable takes only the
    // first. triggered passes a bool, and its callable takes nothing.
    ConnectHandled(&selection, &QItemSelectionModel::currentRowChanged, &window,
                   [&](const QModelIndex& index) { current.push_back(index.row()); });
    ConnectHandled(&action, &QAction::triggered, &window, [&] { ++triggers; });

    // NoUpdate moves the current index without selecting anything, and currentRowChanged is still
    // emitted.
    selection.setCurrentIndex(rows.index(2, 0), QItemSelectionModel::NoUpdate);
    selection.setCurrentIndex(rows.index(0, 0), QItemSelectionModel::NoUpdate);
    action.trigger();

    EXPECT_EQ(current, (QList<int>{2, 0}));
    EXPECT_EQ(triggers, 1);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(HandledConnectionTest, AHandlerNoLongerRunsOnceItsWindowIsGone)
{
    box->addItems({"first", "second"});
    int runs = 0;
    auto owner = std::make_unique<QWidget>();
    ConnectHandled(box, &QComboBox::currentIndexChanged, owner.get(), [&] { ++runs; });
    box->setCurrentIndex(1);
    // Destroying the owner, which is the context object, ends the connection, so the second index
    // change runs nothing.
    owner.reset();
    box->setCurrentIndex(0);

    EXPECT_EQ(runs, 1);
}
