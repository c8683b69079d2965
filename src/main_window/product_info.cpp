/*
 * Finds the addresses of the program's services, opens them for the user, and keeps in an INI file
 * which version has run. Addresses come from the deployment, and the user actions fall back to
 * say_not_available() when theirs is missing. note_version_run() both asks and records, so after a
 * true result a second call for the same version returns false.
 */
#include "main_window/product_info.h"

#include "platform/base/deployment.h"
#include "platform/base/folders.h"
#include "ui_common_component/custom_wgt/help_us_translate.h"
#include "utils/file_utils.h"
#include "vesk_widgets/AutoCloseFloatTip.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSettings>
#include <QUrl>
#include <QVersionNumber>

namespace product_info {
namespace {

constexpr int notice_ms = 3000;
constexpr char last_run_file[] = "version.ini";
constexpr char last_run_version_key[] = "last_run_version";

QString support_email()
{
    return platform::deployment::value("support_email");
}

void open_mail(QWidget* window, const QUrl& mail)
{
    // The address is checked apart from `mail`, because a mailto link without one is still a
    // non-empty URL.
    if (support_email().isEmpty())
        say_not_available(window);
    else
        QDesktopServices::openUrl(mail);
}

} // namespace

void say_not_available(QWidget* window)
{
    // The translation is looked up under the context record_main_frame, so another context here
    // would lose it.
    const QString text = QCoreApplication::translate("record_main_frame", "Not available in this installation.");
    AutoCloseFloatTip::message(window, text, false, notice_ms);
}

QString version()
{
    return QUELMO_VERSION;
}

QString service_url(const QString& key, const QString& path)
{
    // The two are joined as they stand, so `path` has to bring its own leading slash.
    const QString base = platform::deployment::address(key);
    return base.isEmpty() ? QString() : base + path;
}

void open_guide(QWidget* window)
{
    const QString guide = service_url("website_url", "/screen-recorder/guide/?_client");
    if (guide.isEmpty())
        say_not_available(window);
    else
        file_utils::open_url(guide);
}

void write_to_support(QWidget* window)
{
    open_mail(window, QUrl("mailto:" + support_email()));
}

void offer_translation(QWidget* window)
{
    open_mail(window, help_us_translate::mail());
}

QString last_run_path()
{
    return platform::data_folder() + "/" + last_run_file;
}

bool note_version_run()
{
    // "config.ini" stays empty: it only marks the data folder.
    const QString path = last_run_path();
    if (!platform::claim_stored_file(path))
        return false;
    QSettings config(path, QSettings::IniFormat);
    const auto last = QVersionNumber::fromString(config.value(last_run_version_key).toString());
    // Versions compare by number, so 1.10 is above 1.9, and a missing entry gives a null version,
    // below any real one. An older program leaves the file alone: with 2.1 stored, running 2.0
    // returns false and 2.1 stays.
    if (QVersionNumber::fromString(version()) <= last)
        return false;
    config.setValue(last_run_version_key, version());
    config.sync();
    return true;
}

} // namespace product_info
