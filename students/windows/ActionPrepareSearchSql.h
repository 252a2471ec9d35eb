#pragma once

#include "IAction.h"
#include "SearchData.h"

#include <memory>

// "ActionPrepareSearchSql": asks for the terms of a student search and builds its statement.
class ActionPrepareSearchSql : public IAction {
public:
    const std::shared_ptr<SearchData>& m_data() const { return m_lastData; }
    void setM_data(std::shared_ptr<SearchData> data) { m_lastData = std::move(data); }
    // par holds the caller's std::shared_ptr<SearchData> and the dialog's owner window; the
    // statement comes back in the record, unless the user closed the dialog.
    void Execute(Variant par) override;
    QString name() const override { return QStringLiteral("ActionPrepareSearchSql"); }
    void setName(const QString&) override {}

    // The statement of the record's terms, each bound as a LIKE pattern in which the user's own
    // "%" and "_" stand for themselves.
    static void BuildSearchSql(SearchData& data);

private:
    std::shared_ptr<SearchData> m_lastData;
};
