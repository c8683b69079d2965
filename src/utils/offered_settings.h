#pragma once

#include "utils/global_settings.h"

#include <QStringList>

#include <optional>
#include <utility>

/// What the program offers for its settings. The settings dialog and the language menu offer exactly these, and a
/// stored value that is none of them takes its default. The texts are the stored values, so none is translated.
namespace offered {

QStringList video_formats();
/// Coarsest first.
QStringList video_qualities();
QStringList frame_rates();
QStringList audio_formats();
QStringList audio_bitrates();
/// The rates that a format of audio recordings takes: Opus has no 44.1 kHz.
QStringList sample_rates(const QString& audio_format);
QStringList screenshot_formats();

/// The interface languages, each named in its own language, in the order of the menu.
inline constexpr std::pair<const char*, language_id> languages[] = {
    {"English", language_english}, {"Deutsch", language_german},  {"Italiano", language_italian},
    {"Français", language_french}, {"Español", language_spanish}, {"Nederlands", language_dutch},
    {"Polska", language_polish},
};
bool is_language(int id);

/// Seconds of countdown before a recording.
inline constexpr int shortest_countdown = 1;
inline constexpr int longest_countdown = 10;
/// Diameters of the pointer's highlight circle.
inline constexpr int smallest_area_size = 36;
inline constexpr int largest_area_size = 70;

/// Whether a hot-key text is one that the hot-key field makes: "Ctrl", "Shift" and "Alt", each at most once and in
/// this order, each followed by "+", then one of 0 to 9, A to Z and F1 to F12 ("F7", "Ctrl+Shift+5"). Spaces do not
/// count ("Ctrl + Q").
bool is_hotkey_text(const QString& text);
/// Whether the text names a colour, such as "#FBC02D".
bool is_color(const QString& text);

/// The text as the program offers it, whatever its case; none when the program offers no such text.
std::optional<QString> spelled_as_offered(const QString& text, const QStringList& offered);

} // namespace offered
