#pragma once

#include <QMetaType>

/// What is being recorded, as record_control_bar::set_record_mode() takes it.
enum record_mode_id { record_mode_screen = 1, record_mode_window = 2, record_mode_webcam = 3, record_mode_audio = 4 };

/// What the control bar reports to its creator.
enum record_control_type : int {
    record_control_stopped = 2,  ///< The recording has ended and its file is registered.
    record_control_minimize = 5, ///< The webcam window is asked to minimise itself.
};

Q_DECLARE_METATYPE(record_control_type)
