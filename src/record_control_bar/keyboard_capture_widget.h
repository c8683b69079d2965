#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class keyboard_capture_widgetClass;
}

/// The box that shows typed keys in a screen recording. They may spell a password: never log them.
class keyboard_capture_widget : public QWidget
{
    Q_OBJECT

public:
    explicit keyboard_capture_widget(QWidget* parent = nullptr);
    ~keyboard_capture_widget() override;

    void set_max_width(int width) { max_width = width; }
    /// Plain keys run together; a shortcut (`modifiers` such as "ctrl + shift") stands alone.
    void show_key(const QString& key, const QString& modifiers);

private:
    const std::unique_ptr<Ui::keyboard_capture_widgetClass> ui;
    int max_width = 0;
    QTimer hide_timer;
};
