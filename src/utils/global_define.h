#pragma once

#include <QObject>

/// What the media list is sorted by.
enum sort_type { sort_by_date = 0, sort_by_name = 1, sort_by_size = 2 };

/// State that several windows share and that is not a setting.
class global_define : public QObject
{
    Q_OBJECT

public:
    static global_define* instance();

    /// The analytics client id of this installation, made and stored on first use. Also reads setup_time.
    QString load_client_id();
    /// True during the first 24 hours after the first call for this user account.
    bool is_new_user();

    int file_sort_type = sort_by_date;
    QString setup_time; ///< the time of the first start, as last read from ga.ini

signals:
    /// A web page handed this text to the program.
    void sig_receive_webview_data(const QString& data);

private:
    global_define() = default;
};
