#pragma once

#include "record_common/source_card.h"

#include <memory>

namespace Ui {
class record_webcam_boxClass;
}

/// The camera's card. It only announces what is wanted; the page opens the camera.
class record_webcam_box : public source_card
{
    Q_OBJECT

public:
    explicit record_webcam_box(QWidget* parent = nullptr);
    ~record_webcam_box() override;

    /// Rebuilds the list, and announces nothing.
    void load_devices();
    /// Switches the card, and announces that. It stays off while its list has no camera.
    void set_open(bool open);
    bool is_open() const;
    void update_icon(bool open);
    /// Empty when there is none.
    QString current_camera() const;
    /// Asks the engine afresh.
    static bool has_camera(const QString& name);

signals:
    void sig_open_webcam(bool open, const QString& webcam);

protected:
    void retranslate() override;

private:
    void on_switch_clicked(bool open);

    const std::unique_ptr<Ui::record_webcam_boxClass> ui;
};
