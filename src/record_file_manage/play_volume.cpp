#include "record_file_manage/play_volume.h"

#include "ui_play_volume.h"

play_volume::play_volume(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::play_volumeClass>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_NoMousePropagation); // a press beside the slider is none on the video below
    ui->slider->setRange(0, loudest);
    connect(ui->slider, &QSlider::valueChanged, this, &play_volume::sig_volume_change);
}

play_volume::~play_volume() = default;

void play_volume::set_value(int volume)
{
    ui->slider->setValue(volume);
}

void play_volume::hideEvent(QHideEvent*)
{
    emit hide();
    setVisible(false); // so that it does not come back with a window that was minimised
}
