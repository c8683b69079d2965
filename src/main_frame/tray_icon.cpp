/*
 * Shows the tray icon and turns a click on it, or a choice from its menu, into the two signals
 * that the owner connects to. The menu also serves as the source of language changes, which
 * retranslate its texts.
 */
#include "main_frame/tray_icon.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

constexpr QSize menu_size(120, 76); // longer translations widen it

} // namespace

tray_icon::tray_icon()
    : QSystemTrayIcon(QIcon(":/image/logo.png"))
    , m_show_action(m_menu.addAction(QString()))
    , m_exit_action(m_menu.addAction(QString()))
{
    m_menu.setObjectName("tray_menu");
    m_menu.setMinimumSize(menu_size);
    // Qt sends LanguageChange to widgets, and the tray icon is none, so it listens through its
    // menu.
    m_menu.installEventFilter(this);
    retranslate();

    connect(m_show_action, &QAction::triggered, this, &tray_icon::sig_show_window);
    connect(m_exit_action, &QAction::triggered, this, &tray_icon::sig_exit);
    connect(this, &QSystemTrayIcon::activated, this, [this](ActivationReason reason) {
        if (reason == Trigger)
            emit sig_show_window();
    });

    setToolTip("Quelmo");
    setContextMenu(&m_menu);
}

tray_icon::~tray_icon()
{
    // The icon goes, and the filter is removed, before the menu is destroyed, so no late event
    // reaches a half-destroyed object.
    hide();
    m_menu.removeEventFilter(this);
}

bool tray_icon::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return false;
}

void tray_icon::retranslate()
{
    m_show_action->setText(QCoreApplication::translate("record_gmain", "Show Window"));
    m_exit_action->setText(QCoreApplication::translate("record_gmain", "Exit"));
}
