/*
 * Ties the pointer controls to the shared global_settings. refresh copies the settings into the
 * controls, and changes go straight back through store_setting. A size can come from the slider or
 * the edit field, and both lead to on_size_changed; a colour comes from a group of buttons, whose
 * click handler ends by updating the group and the preview. The preview is drawn from the stored
 * settings, so storing has to come before update_preview.
 */
#include "record_setting/mouse_setting.h"
#include "ui_mouse_setting.h"

#include "record_setting/store_setting.h"
#include "utils/offered_settings.h"

#include <QColorDialog>
#include <QRegularExpressionValidator>

namespace {

/// The circle's diameter with the slider at its start.
constexpr int smallest_size = offered::smallest_area_size;

constexpr char point_style[] = "QPushButton{border-image:url(:/image/download/icon_btn_point.png)}"
                               "QPushButton:hover{border-image:url(:/image/download/icon_btn_point_p.png)}";

QString swatch_style(const QString& color)
{
    // Needs HexArgb below, as a plain name() drops the alpha that dims the disabled button.
    QColor faded(color);
    faded.setAlphaF(0.3);
    return QString("QPushButton{border-radius:2px;border:2px solid #D9D9D9;outline:none;background:%1;}"
                   "QPushButton:checked{border-color:#FF7D38;}"
                   "QPushButton:disabled{border-color:#D9D9D9;background:%2;}")
        .arg(color, faded.name(QColor::HexArgb));
}

/// Empty for a custom button.
QString preset_color(const QPushButton* button)
{
    return button->property("color").toString();
}

} // namespace

mouse_setting::mouse_setting(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::mouse_settingClass>())
{
    ui->setupUi(this);
    // Accepts 36 to 70, spelt out in digits apart from the slider's constants, so both have to
    // change together. "3" may stand while typing, "35" is refused.
    ui->mouse_area_edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression("^(3[6-9]|[4-6][0-9]|70)$"), this));

    area_color_buttons = {ui->brn_area_red, ui->brn_area_blue, ui->brn_area_yellow, ui->brn_area_custom};
    left_color_buttons = {ui->btn_left_red, ui->btn_left_blue, ui->btn_left_yellow, ui->btn_left_custom};
    right_color_buttons = {ui->btn_right_yellow, ui->btn_right_red, ui->btn_right_blue, ui->btn_right_custom};
    connect_color_group(area_color_buttons, &global_settings::mouse_area_color);
    connect_color_group(left_color_buttons, &global_settings::mouse_click_left_animation_color);
    connect_color_group(right_color_buttons, &global_settings::mouse_click_right_animation_color);

    const auto connect_box = [this](QCheckBox* box, bool global_settings::*field) {
        connect(box, &QCheckBox::toggled, this, [this, field](bool checked) {
            store_setting(field, checked);
            update_enabled_rows();
        });
    };
    connect_box(ui->check_is_mouse, &global_settings::mouse_is_show);
    connect_box(ui->check_mouse_area, &global_settings::mouse_is_show_area);
    connect_box(ui->check_mouse_animation, &global_settings::mouse_click_animation);
    connect_box(ui->check_capture_keyword, &global_settings::capture_keyword);

    // The slider counts from 0, so smallest_size is added or taken off wherever a value crosses
    // over.
    ui->mouse_area_slider->setRange(0, offered::largest_area_size - smallest_size);
    connect(ui->mouse_area_slider, &QSlider::valueChanged, this, &mouse_setting::on_size_changed);
    connect(ui->mouse_area_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        // A first digit on its own is not a size yet.
        if (ui->mouse_area_edit->hasAcceptableInput())
            ui->mouse_area_slider->setValue(text.toInt() - smallest_size);
    });
}

mouse_setting::~mouse_setting() = default;

void mouse_setting::refresh()
{
    const global_settings* settings = global_settings::instance();
    ui->check_mouse_area->setChecked(settings->mouse_is_show_area);
    ui->check_mouse_animation->setChecked(settings->mouse_click_animation);
    ui->check_is_mouse->setChecked(settings->mouse_is_show);
    ui->check_capture_keyword->setChecked(settings->capture_keyword);
    // Boxes that already had the right state sent no signal, so the rows are set here in any case.
    update_enabled_rows();

    update_color_group(area_color_buttons, settings->mouse_area_color);
    update_color_group(left_color_buttons, settings->mouse_click_left_animation_color);
    update_color_group(right_color_buttons, settings->mouse_click_right_animation_color);

    ui->mouse_area_slider->setValue(settings->mouse_area_size - smallest_size);
    // The slider is silent when its value stays the same, as when the smallest size meets its
    // initial 0, and the field and preview would stay unfilled. Reading the value back also stores
    // a size that the slider has forced into its range.
    on_size_changed(ui->mouse_area_slider->value());
}

void mouse_setting::connect_color_group(const color_buttons& buttons, QString global_settings::*field)
{
    for (QPushButton* button : buttons) {
        const QString preset = preset_color(button);
        button->setStyleSheet(preset.isEmpty() ? point_style : swatch_style(preset));
        // clicked comes from the user and not from setChecked, so update_color_group does not lead
        // back here. The handler keeps its own copies of the list, the preset and the field.
        connect(button, &QPushButton::clicked, this, [=] {
            if (!preset.isEmpty())
                store_setting(field, preset);
            else if (const QColor picked = QColorDialog::getColor(Qt::white, window(), tr("Choose Color"));
                     picked.isValid())
                store_setting(field, picked.name());
            // Also after a cancelled choice, since the click has toggled the button.
            update_color_group(buttons, global_settings::instance()->*field);
            update_preview();
        });
    }
}

void mouse_setting::update_color_group(const color_buttons& buttons, const QString& color)
{
    // An empty colour would match the custom button, whose preset is empty too.
    if (color.isEmpty())
        return;
    bool is_preset = false;
    for (QPushButton* button : buttons) {
        button->setChecked(preset_color(button) == color);
        is_preset |= button->isChecked();
    }
    // A colour that no preset has is shown on the last button itself, which gets its plain picture
    // back once a preset is chosen.
    buttons.last()->setChecked(!is_preset);
    buttons.last()->setStyleSheet(is_preset ? point_style : swatch_style(color));
}

// Disabling leaves the ticks as they are, so hiding the pointer and showing it again brings back
// the same rows. The keystroke box does not depend on the pointer.
void mouse_setting::update_enabled_rows()
{
    const bool shown = ui->check_is_mouse->isChecked();
    ui->check_mouse_area->setEnabled(shown);
    ui->check_mouse_animation->setEnabled(shown);
    ui->widget_4->setEnabled(shown && ui->check_mouse_area->isChecked());
    ui->widget_5->setEnabled(shown && ui->check_mouse_area->isChecked());
    ui->widget_7->setEnabled(shown && ui->check_mouse_animation->isChecked());
}

void mouse_setting::update_preview()
{
    const global_settings* settings = global_settings::instance();
    const int size = settings->mouse_area_size;
    QRect circle(0, 0, size, size);
    circle.moveCenter(ui->preview_widget->geometry().center());
    ui->label_background->setGeometry(circle);
    // Half the side as radius makes the square a circle: size 50 gives a radius of 25.
    ui->label_background->setStyleSheet(
        QString("border-radius:%1px;background:%2;").arg(size / 2).arg(settings->mouse_area_color));
}

// Setting the text leads through textChanged back to the slider, which already has that value and
// stays silent, so the round ends there.
void mouse_setting::on_size_changed(int slider_value)
{
    const int size = slider_value + smallest_size;
    store_setting(&global_settings::mouse_area_size, size);
    ui->mouse_area_edit->setText(QString::number(size));
    update_preview();
}
