/*
 * Shows a guide and, on closing, shrinks a picture of it toward a target point. reject() swaps the
 * content for the picture and starts a timer, whose ticks apply fold_step() until the picture is
 * narrow enough and sig_close is emitted.
 */
#include "downloader/download_guid.h"
#include "ui_download_guid.h"

#include "platform/desktop/window_effects.h"

namespace {

constexpr int panel_radius = 12;
constexpr int fold_interval_ms = 15;
constexpr int folded_width = 24;
constexpr double shrink_factor = 1.2;
constexpr double picture_aspect = 1.7;
constexpr QPoint target_offset(20, 6);

} // namespace

QRect fold_step(const QRect& picture, QPoint target)
{
    target += target_offset;
    // A picture at 0, 0, 600 wide, with the target at (1000, 56) after the offset, becomes 500
    // wide at (250, 28). The cut-off fraction stops the shrinking at width 5, so folded_width must
    // not be lower.
    const int width = picture.width() - static_cast<int>(picture.width() - picture.width() / shrink_factor);
    return {picture.x() - (picture.x() + width - target.x()) / 2, picture.y() - (picture.y() - target.y()) / 2, width,
            static_cast<int>(picture.width() / picture_aspect)};
}

download_guid::download_guid(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::download_guidClass>())
{
    ui->setupUi(this);
    ui->lab_fold->hide();
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    platform::mask_to_body(this, ui->widget, panel_radius);

    connect(ui->btn_close, &QPushButton::clicked, this, &download_guid::reject);
    connect(&m_fold_timer, &QTimer::timeout, this, &download_guid::onTimeout);
}

download_guid::~download_guid() = default;

void download_guid::set_target_rect(const QRect& target)
{
    m_target = mapFromGlobal(target.topLeft());
}

void download_guid::reject()
{
    // A second close during the fold is ignored, so the animation does not restart.
    if (ui->widget->isHidden())
        return;
    ui->widget->hide();
    ui->lab_fold->setGeometry(rect());
    ui->lab_fold->show();
    m_fold_timer.start(fold_interval_ms);
}

void download_guid::onTimeout()
{
    if (ui->lab_fold->width() <= folded_width) {
        m_fold_timer.stop();
        emit sig_close();
        return;
    }
    ui->lab_fold->setGeometry(fold_step(ui->lab_fold->geometry(), m_target));
    if (!platform::can_show_translucency())
        platform::set_window_shape(this, ui->lab_fold->geometry());
}
