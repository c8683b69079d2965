#include "recording_webcam.h"

#include "main_frame/record_gmain.h"
#include "platform/desktop/window_effects.h"
#include "record_control_bar/record_control_bar.h"
#include "record_sdk/obs_manage.h"
#include "ui_recording_webcam.h"
#include "utils/global_settings.h"
#include "vesk_widgets/owner_screen.h"
#include "webcam_display.h"

#include <QCloseEvent>

recording_webcam::recording_webcam(QWidget* parent)
    : base_wgt(parent)
    , ui(std::make_unique<Ui::recording_webcamClass>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowIcon(QIcon(":/image/logo.png"));
    setWindowTitle("Quelmo");
    // Presses on the picture reach the window, which they drag.
    ui->widget->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_bar = new record_control_bar(false, this);
    m_bar->set_annotate_enabled(false);
    record_gmain::instance()->set_ctrl_bar(m_bar);
    connect(m_bar, &record_control_bar::sig_ctrl_operator_type, this, &recording_webcam::on_ctrl_operator_type);
    m_bar->set_record_mode(record_mode_webcam);
    m_bar->set_movable(false);
    ui->widget2->layout()->addWidget(m_bar);

    m_display = new webcam_display(false, this);
    m_display->set_draggable(false);
    m_display->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->widget->layout()->addWidget(m_display);
    set_movable(true);

    // Without a compositing manager the transparent margins would be black.
    platform::mask_to_body(this, [this] {
        return QRegion(ui->widget->geometry()) + m_bar->body_region().translated(m_bar->mapTo(this, QPoint()));
    });
}

recording_webcam::~recording_webcam() = default;

void recording_webcam::set_record_file(const QString& path)
{
    m_bar->set_record_path(path);
}

void recording_webcam::show_recording(const QRect& area)
{
    m_bar->show_and_start();
    owner_screen::centre_in(this, area);
    show();
}

void recording_webcam::show_frame(const uchar* rgba, int width, int height)
{
    m_display->on_frame(rgba, width, height);
}

void recording_webcam::on_ctrl_operator_type(record_control_type type)
{
    if (type == record_control_minimize) {
        showMinimized();
        return;
    }
    if (type != record_control_stopped)
        return;
    hide();
    obs_manage* engine = obs_manage::instance();
    engine->close_camera();
    engine->set_camera_frame_callback({});
    record_gmain::instance()->change_frame(
        global_settings::instance()->record_end_open_view ? frame_files_after_recording : frame_webcam);
    // The bar that reported this is still on its way out.
    deleteLater();
}

bool recording_webcam::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationActivate && m_bar->is_running()) {
        qDebug("Application activated.");
        show();
    }
    return base_wgt::event(event);
}

void recording_webcam::mouseMoveEvent(QMouseEvent* event)
{
    m_bar->move_popups();
    base_wgt::mouseMoveEvent(event);
}

void recording_webcam::moveEvent(QMoveEvent* event)
{
    // The window manager places the window after the drag's last step, so the bar's panels are placed again once
    // it has arrived.
    base_wgt::moveEvent(event);
    m_bar->move_popups();
}

void recording_webcam::closeEvent(QCloseEvent* event)
{
    // The bar's Stop is the only way to end the recording.
    if (m_bar->is_running())
        event->ignore();
    else
        base_wgt::closeEvent(event);
}
