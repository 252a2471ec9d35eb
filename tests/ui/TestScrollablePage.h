#pragma once

#include "GlosselFile.h"
#include "ScrollablePage.h"

#include <QLineEdit>
#include <memory>
#include <vector>

// The hosts only hand the student and appointment records on and never look inside, so the tests
// give them handles to their own objects under the records' (there incomplete) types. Defining
// stand-in classes named Student or Appointment would clash with the real records in a shared binary.
struct TestRecordHandle {
    int unused = 0;
};

template <class Type>
std::shared_ptr<Type> TestHandle()
{
    auto owner = std::make_shared<TestRecordHandle>();
    return std::shared_ptr<Type>(owner, reinterpret_cast<Type*>(owner.get()));
}

// A page of the given content size whose fields are text boxes placed at the given tops.
template <class Page>
class TestScrollablePage : public Page {
public:
    TestScrollablePage(double maxHeight, double maxWidth, QWidget* parent)
        : Page(parent), m_maxHeight(maxHeight), m_maxWidth(maxWidth)
    {
    }

    double MaxHeight() const override { return m_maxHeight; }
    double MaxWidth() const override { return m_maxWidth; }
    void UpdateData(bool bFromUI) override { updates.push_back(bFromUI); }
    const GlosselFile& LangSet() const override { return m_langSet; }
    void setLangSet(const GlosselFile& langSet) override { m_langSet = langSet; }

    QLineEdit* field(int top)
    {
        auto* box = new QLineEdit(this);
        box->setGeometry(10, top, 200, 20);
        this->Publisher().AddTextBox(box);
        this->ScrollIntoViewOnFocus(box);
        return box;
    }

    std::vector<bool> updates;

private:
    double m_maxHeight;
    double m_maxWidth;
    GlosselFile m_langSet;
};
