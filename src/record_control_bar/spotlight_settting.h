#pragma once

#include "record_control_bar/bar_popup.h"

#include <memory>

namespace Ui {
class spotlight_setttingClass;
}

/// The pop-up that sets the spotlight's size.
class spotlight_settting : public bar_popup
{
    Q_OBJECT

public:
    explicit spotlight_settting(QWidget* parent = nullptr);
    ~spotlight_settting() override;

    /// The spotlight's radius as a share of the recorded area's height; at most 0.5.
    float ratio() const;

signals:
    void sig_spotlight_size(float val);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void on_slider_changed(int value);
    void take_typed_size();

    const std::unique_ptr<Ui::spotlight_setttingClass> ui;
};
