#include "vesk_user/user_settings.h"

#include "platform/base/deployment.h"

namespace user_settings {

QString database_password()
{
    return platform::deployment::value("user_db_password", "qvtm5831");
}

QString client_key()
{
    return platform::deployment::value("account_client_key", "Qw7mZr2Tk9Lp4Vx8Hn3Bc6Jd5Fs1Gy0A");
}

} // namespace user_settings
