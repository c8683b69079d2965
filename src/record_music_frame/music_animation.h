#pragma once

#include "record_common/audio_levels.h"
#include "ui_common_component/custom_wgt/base_wgt.h"

class QLabel;

/// The audio page's level display: a white card on which 45 columns of orange squares follow the sound.
/// GUI thread only.
class music_animation : public base_wgt
{
    Q_OBJECT

public:
    explicit music_animation(QWidget* parent = nullptr);

    /// Turns ten levels in whole dB into column heights, in place, and repaints soon.
    void set_levels(audio_levels::level_batch& levels, bool no_jitter);
    /// One square in every column.
    void reset_levels();
    const audio_levels::column_heights& columns() const { return m_columns; }

public slots:
    void on_update();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    audio_levels::column_heights m_columns{};
    QLabel* title_label;
};
