#pragma once

#include <QMap>
#include <QString>

class QComboBox;

/// What the webcam page and the audio options share about their drop-downs of devices.
namespace device_lists {

inline constexpr char more_options[] = "More Options";
inline constexpr char default_device[] = "Default Device";

/// Display name -> id, as the engine lists the devices of microphone_source_id or speaker_source_id.
QMap<QString, QString> audio_devices(const char* source_id);

/// The drop-down look of these pages, with its own pop-up list. `text_colour` is the field's.
void style_list(QComboBox* list, const char* text_colour);

/// A device's name, shortened at the right to the list's width less `decoration` pixels.
QString entry_text(const QComboBox* list, const QString& name, int decoration = 26);

} // namespace device_lists
