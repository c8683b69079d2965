#include "webcam_display.h"

#include "platform/desktop/own_windows.h"
#include "ui_webcam_display.h"

webcam_display::webcam_display(bool top_level, QWidget* parent)
    : base_wgt(parent)
    , ui(std::make_unique<Ui::webcam_display>())
{
    ui->setupUi(this);
    // Grey until the camera's first frame arrives, and while none does.
    ui->display->set_background(QColor(0x5C, 0x5C, 0x5C));
    if (top_level) {
        // A window manager would put it beneath a full-screen program.
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                       Qt::BypassWindowManagerHint);
        setAttribute(Qt::WA_ShowWithoutActivating);
        platform::set_window_role(this, platform::window_role::recorded);
    }
    set_draggable(true);
}

webcam_display::~webcam_display() = default;

void webcam_display::on_frame(const uchar* data, int width, int height)
{
    ui->display->set_frame(data, width, height, true);
}

void webcam_display::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint before = pos();
    base_wgt::mouseMoveEvent(event);
    if (pos() != before)
        emit sig_offset(pos() - before);
}
