#pragma once

#include "record_file_manage/record_crop/crop_wait_widget.h"
#include "record_file_manage/record_crop/export_job.h"

#include <QPointer>

class custom_question_dialog;

/// One export or extraction as the user sees it: progress, the question whether to stop, the outcome, and the new
/// row of the library. Made with `new`, it starts at once and deletes itself at the end. It belongs to no window,
/// because a scheduled recording may replace the one that started it.
class export_run : public QObject
{
    Q_OBJECT

public:
    /// The dialogs are centred on `window` for as long as that exists.
    export_run(const export_plan& plan, QWidget* window);
    ~export_run() override;

signals:
    /// The user has closed the message of success, and the file is in the library.
    void sig_exported();

private:
    enum class job_state { running, succeeded, failed };

    void on_job_finished(bool succeeded);
    void confirm_cancel_export();
    void carry_on();
    void show_export_result();
    void show_failure();
    QJsonObject add_media_record();
    custom_question_dialog* show_message(const QString& text);
    void show_centred(QDialog* dialog) const;

    const QString m_output_path;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_mask;
    QPointer<QDialog> m_message;
    crop_wait_widget m_wait;
    job_state m_state = job_state::running;
    bool m_asking = false;
    bool m_is_cancelled = false;
    bool m_registered = false;
    export_job m_job;
};
