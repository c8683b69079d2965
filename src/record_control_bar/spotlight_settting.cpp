/*
 * Keeps a slider and a text field in step and sends each new size out as a ratio. A move of the
 * slider runs on_slider_changed(), which rewrites the field and emits the signal. Typed text joins
 * that path through take_typed_size(), on Return or when the field loses its focus.
 */
#include "record_control_bar/spotlight_settting.h"

#include "ui_spotlight_settting.h"

namespace {
constexpr int pointer_x = 195;
constexpr int full_size = 100; // what the field calls the slider's maximum
} // namespace

spotlight_settting::spotlight_settting(QWidget* parent)
    : bar_popup(pointer_x, parent)
    , ui(std::make_unique<Ui::spotlight_setttingClass>())
{
    ui->setupUi(this);
    set_panel(ui->widget);
    // With this flag set, activateWindow() could not bring the keyboard to the field.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
    ui->lineEdit->installEventFilter(this);
    connect(ui->slider, &QSlider::valueChanged, this, &spotlight_settting::on_slider_changed);
    connect(ui->lineEdit, &QLineEdit::returnPressed, this, &spotlight_settting::take_typed_size);
}

spotlight_settting::~spotlight_settting()
{
    // The field loses its focus as it is destroyed.
    ui->lineEdit->removeEventFilter(this);
}

float spotlight_settting::ratio() const
{
    // Divided as double, since whole numbers would give 0 below the maximum. Half the maximum
    // gives 0.25.
    return float(double(ui->slider->value()) / ui->slider->maximum() / 2);
}

bool spotlight_settting::eventFilter(QObject* watched, QEvent* event)
{
    // The keyboard stays with the program that is being recorded until the field is clicked.
    if (event->type() == QEvent::MouseButtonPress)
        activateWindow();
    else if (event->type() == QEvent::FocusOut)
        take_typed_size();
    return bar_popup::eventFilter(watched, event);
}

void spotlight_settting::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    bar_popup::changeEvent(event);
}

void spotlight_settting::on_slider_changed(int value)
{
    ui->lineEdit->setText(QString::number(value == ui->slider->maximum() ? full_size : value));
    emit sig_spotlight_size(ratio());
}

void spotlight_settting::take_typed_size()
{
    // The slot is called by hand with the signal blocked, so that it runs once, and also when the
    // slider stays where it was: text that is no number counts as 0, is clamped to the slider's
    // range and has to be replaced in the field.
    const QSignalBlocker blocker(ui->slider);
    ui->slider->setValue(ui->lineEdit->text().toInt());
    on_slider_changed(ui->slider->value());
}
