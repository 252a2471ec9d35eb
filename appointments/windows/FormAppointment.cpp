/*
 * Builds the appointment dialog: a tab bar over a stacked layout that holds the hosted appointment
 * page and the notes page, with Save and Close below. setAppointment hands the same record to both
 * pages, and ShowTab switches between them. Save copies each page into the record, calls the
 * opener's store, and accepts only when all of that returned.
 */
#include "FormAppointment.h"

#include "AppointmentContainerCtrl.h"
#include "AppointmentCtrl.h"
#include "AppointmentNotesCtrl.h"
#include "DialogLayout.h"
#include "ErrorManager.h"
#include "HandledConnection.h"
#include "LanguageTexts.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// 10125 by 10470 twips.
constexpr int DialogWidth = 675;
// The tab keys are kept as tab data, so ShowTab finds a page by its key, while ApplyLanguage is
// free to change the tab texts.
constexpr int DialogHeight = 698;
const QString AppointmentTab = QStringLiteral("appointment");
const QString NotesTab = QStringLiteral("notes");

}

// m_page has to be declared before m_container, because the container is built from it and members
// are initialised in the order they are declared.
FormAppointment::FormAppointment(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      TabStrip1(new QTabBar(this)),
      m_page(new AppointmentCtrl()),
      m_container(new AppointmentContainerCtrl(m_page, this)),
      AppointmentNotesCtrl1(new AppointmentNotesCtrl(this)),
      m_pages(new QStackedLayout()),
      btnSave(DialogLayout::SaveButton(this)),
      btnCancel(DialogLayout::CloseButton(this))
{
    setObjectName(QStringLiteral("FormAppointment"));
    setWindowTitle(QStringLiteral("Appointment"));
    setFixedSize(DialogWidth, DialogHeight);
    DialogLayout::CentreOnScreen(this);

    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QStringLiteral("Appointment"));
    TabStrip1->setTabData(0, AppointmentTab);
    TabStrip1->addTab(QStringLiteral("Notes"));
    TabStrip1->setTabData(1, NotesTab);
    m_container->setObjectName(QStringLiteral("AppointmentContainerCtrl"));
    AppointmentNotesCtrl1->setObjectName(QStringLiteral("AppointmentNotesCtrl1"));
    // Both pages stay loaded on one rectangle, so what is typed on one survives a switch of tabs.
    m_pages->addWidget(m_container);
    m_pages->addWidget(AppointmentNotesCtrl1);
    // Close does not become the default button when it takes focus, so Enter is not sent to it.
    btnCancel->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(TabStrip1);
    layout->addLayout(m_pages, 1);
    layout->addSpacing(12);
    QHBoxLayout* buttons = DialogLayout::ButtonRow({btnSave, btnCancel});
    buttons->addStretch();
    layout->addLayout(buttons);

    // The tab and Save handlers run through ConnectHandled, so an error raised in Save is reported
    // and the dialog is not left by it.
    ConnectHandled(TabStrip1, &QTabBar::currentChanged, this, &FormAppointment::ShowTab);
    ConnectHandled(btnSave, &QPushButton::clicked, this, &FormAppointment::Save);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Any error raised while the language texts load is handed to the error manager, so it does
    // not escape the constructor.
    ErrorManager::instance().HandleErrorsOf([this] { ApplyLanguage(); });
}

void FormAppointment::setAppointment(std::shared_ptr<::Appointment> appointment)
{
    // The dialog and both pages hold one shared record, so whatever each page copies in ends up in
    // the same appointment.
    m_appointment = appointment;
    m_container->setAppointment(appointment);
    AppointmentNotesCtrl1->setAppointment(std::move(appointment));
    // The dialog opens ready for typing in its first field rather than on its tabs.
    m_page->FirstField()->setFocus();
}

void FormAppointment::ApplyLanguage()
{
    // The layout direction is set for every child first, and then each text is replaced, with the
    // built-in text used where the file has none.
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), this);
    const LanguageTexts texts = LanguageTexts::ForWindow(QStringLiteral("appointment"));
    const QString form = QStringLiteral("Form");
    setWindowTitle(texts.Text(form, QStringLiteral("title"), QStringLiteral("Appointment")));
    btnSave->setText(texts.Text(form, QStringLiteral("btn_save"), QStringLiteral("&Save")));
    btnCancel->setText(texts.Text(form, QStringLiteral("btn_close"), QStringLiteral("&Close")));
    TabStrip1->setTabText(0, texts.Text(QStringLiteral("Appointment"), QStringLiteral("title"), QStringLiteral("Appointment")));
    TabStrip1->setTabText(1, texts.Text(QStringLiteral("Notes"), QStringLiteral("title"), QStringLiteral("Notes")));
    m_container->setLangSet(texts.File());
    AppointmentNotesCtrl1->setLangSet(texts.File());
}

void FormAppointment::Save()
{
    // Both pages are copied before the store runs. If a copy or the store raises, m_OK stays false
    // and accept is never reached.
    m_container->UpdateData(true);
    AppointmentNotesCtrl1->UpdateData(true);
    if (m_store)
        m_store();
    m_OK = true;
    accept();
}

void FormAppointment::ShowTab(int index)
{
    // An index with no known key, such as -1 from an emptied bar, leaves the current page as it
    // is.
    const QString key = TabStrip1->tabData(index).toString();
    if (key == AppointmentTab)
        m_pages->setCurrentWidget(m_container);
    else if (key == NotesTab)
        m_pages->setCurrentWidget(AppointmentNotesCtrl1);
}
