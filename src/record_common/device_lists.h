#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>

class QComboBox;

/// What the webcam page and the audio options share about their drop-downs of devices.
namespace device_lists {

/// Also the id of the entry that opens the advanced options.
inline constexpr char more_options[] = QT_TRANSLATE_NOOP("device_lists", "More Options");
/// The name under which the engine lists the system's default device.
inline constexpr char default_device[] = QT_TRANSLATE_NOOP("device_lists", "Default Device");

/// Display name -> id, as the engine lists the devices of microphone_source_id or speaker_source_id.
QMap<QString, QString> audio_devices(const char* source_id);

/// The drop-down look of these pages, with its own pop-up list. `text_colour` is the field's.
void style_list(QComboBox* list, const char* text_colour);

/// One of the texts above in the user's language.
QString translated(const char* text);

/// A device's name as the lists show it: the default device's in the user's language.
QString shown_name(const QString& name);

} // namespace device_lists
