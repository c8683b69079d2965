#pragma once

#include "ui_common_component/custom_wgt/base_dlg.h"

#include <memory>

namespace Ui {
class audio_extraction_frameClass;
}

/// Asks under which name and in which format the sound of a file is to be written beside it.
/// It is accepted only with a name that is free.
class audio_extraction_frame : public base_dlg
{
    Q_OBJECT

public:
    explicit audio_extraction_frame(QWidget* parent = nullptr);
    ~audio_extraction_frame() override;

    void set_media_file(const QString& path);
    /// Starts the extraction, with its dialogs over `window`. It goes on without this dialog.
    void start_extraction(QWidget* window);

private:
    void show_cover(const QString& cover_png);
    void on_click_ok();
    void on_click_edit();
    QString output_path(const QString& format) const;

    std::unique_ptr<Ui::audio_extraction_frameClass> ui;
    QString m_media_path;
    QString m_audio_codec;
    int m_media_duration = 0; ///< Whole seconds.
};
