#include "utils/global_define.h"

#include "platform/base/folders.h"
#include "utils/file_utils.h"

#include <QDateTime>
#include <QSettings>
#include <QUuid>

namespace {

constexpr char client_id_key[] = "ga/clientID";
constexpr char setup_time_key[] = "ga/setup_time";
constexpr char time_format[] = "yyyy-MM-dd hh:mm:ss";
constexpr qint64 new_user_seconds = 24LL * 60 * 60;

/// In the default record folder, whichever folder the user records to. QSettings creates it on the first write.
QString analytics_file()
{
    return file_utils::get_default_record_path() + "/ga.ini";
}

} // namespace

global_define* global_define::instance()
{
    static global_define state;
    return &state;
}

QString global_define::load_client_id()
{
    if (!platform::claim_stored_file(analytics_file()))
        return QUuid::createUuid().toString();
    QSettings file(analytics_file(), QSettings::IniFormat);
    setup_time = file.value(setup_time_key).toString();
    if (file.value(client_id_key).toString().isEmpty())
        file.setValue(client_id_key, QUuid::createUuid().toString());
    return file.value(client_id_key).toString();
}

bool global_define::is_new_user()
{
    if (!platform::claim_stored_file(analytics_file()))
        return false;
    QSettings file(analytics_file(), QSettings::IniFormat);
    const QDateTime now = QDateTime::currentDateTime();
    setup_time = file.value(setup_time_key).toString();
    if (setup_time.isEmpty()) {
        file.setValue(setup_time_key, now.toString(time_format));
        return true;
    }
    return qAbs(QDateTime::fromString(setup_time, time_format).secsTo(now)) <= new_user_seconds;
}
