/*
 * Lists the cameras in a combo box with a switch beside it, and tells the page through
 * sig_open_webcam what is wanted. load_devices fills the list silently; clicks on the switch and a
 * change of selection end in set_open, the one place that emits. Whether the card is open is kept
 * only in the switch's checked state.
 */
#include "record_webcam_box.h"

#include "record_sdk/video_devices.h"
#include "ui_record_webcam_box.h"

namespace {

// The name lies under its own role, which the placeholder entry lacks; current_camera is therefore
// empty for it, and set_open stays off.
constexpr int camera_name_role = 1003;
constexpr char no_camera[] = QT_TRANSLATE_NOOP("record_webcam_box", "Without Webcam");

} // namespace

record_webcam_box::record_webcam_box(QWidget* parent)
    : source_card(parent)
    , ui(std::make_unique<Ui::record_webcam_boxClass>())
{
    ui->setupUi(this);
    set_body(ui->main_wgt);
    style_list(ui->com_cam_dev);
    update_icon(true);

    connect(ui->btn_open, &QPushButton::clicked, this, &record_webcam_box::on_switch_clicked);
    connect(ui->com_cam_dev, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { set_open(true); });
}

record_webcam_box::~record_webcam_box() = default;

void record_webcam_box::load_devices()
{
    const QStringList cameras = camera_names();
    // Clearing and filling change the current index, which would otherwise call set_open(true) and
    // ask for a camera.
    const QSignalBlocker blocker(ui->com_cam_dev);
    ui->com_cam_dev->clear();
    for (const QString& name : cameras) {
        ui->com_cam_dev->addItem(name);
        ui->com_cam_dev->setItemData(ui->com_cam_dev->count() - 1, name, camera_name_role);
    }
    if (cameras.isEmpty()) {
        ui->com_cam_dev->addItem(tr(no_camera));
        ui->com_cam_dev->setEnabled(false);
    }
    update_icon(!cameras.isEmpty());
    ui->btn_open->setEnabled(!cameras.isEmpty());
}

void record_webcam_box::set_open(bool open)
{
    open = open && !current_camera().isEmpty();
    ui->btn_open->setChecked(open);
    ui->com_cam_dev->setEnabled(open);
    update_icon(open);
    emit sig_open_webcam(open, current_camera());
}

bool record_webcam_box::is_open() const
{
    return ui->btn_open->isChecked();
}

void record_webcam_box::update_icon(bool open)
{
    const QIcon picture(open ? ":/image/icon_webcam_open.png" : ":/image/icon_webcam_close.png");
    ui->lab_icon->setPixmap(picture.pixmap(ui->lab_icon->size()));
}

QString record_webcam_box::current_camera() const
{
    return ui->com_cam_dev->currentData(camera_name_role).toString();
}

bool record_webcam_box::has_camera(const QString& name)
{
    return camera_names().contains(name);
}

void record_webcam_box::retranslate()
{
    ui->retranslateUi(this);
    if (!ui->com_cam_dev->isEnabled() && ui->com_cam_dev->count() == 1)
        ui->com_cam_dev->setItemText(0, tr(no_camera));
}

void record_webcam_box::on_switch_clicked(bool open)
{
    if (open && !has_camera(current_camera())) {
        // It was unplugged: show what there is now, and let the user switch again.
        load_devices();
        open = false;
    }
    // The click has already toggled the switch, so a refused request needs this call to put it
    // back.
    set_open(open);
}
