#pragma once

#include <QWidget>

#include <memory>

class QPushButton;
struct global_settings;

namespace Ui {
class mouse_settingClass;
}

/// The settings dialog's section for the pointer, its highlight, click ripples and the keystroke display.
class mouse_setting : public QWidget
{
    Q_OBJECT

public:
    explicit mouse_setting(QWidget* parent = nullptr);
    ~mouse_setting() override;

    /// Puts the settings into the controls.
    void refresh();

private:
    /// Preset buttons, then the button for a colour of one's own.
    using color_buttons = QList<QPushButton*>;

    void connect_color_group(const color_buttons& buttons, QString global_settings::*field);
    void update_color_group(const color_buttons& buttons, const QString& color);
    void update_enabled_rows();
    void update_preview();
    void on_size_changed(int slider_value);

    std::unique_ptr<Ui::mouse_settingClass> ui;
    color_buttons area_color_buttons;
    color_buttons left_color_buttons;
    color_buttons right_color_buttons;
};
