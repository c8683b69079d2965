#pragma once

#include <QString>

/// A media length in whole seconds, rounded to the nearest: the one rounding of every length that is stored or shown.
qint64 whole_seconds(qint64 milliseconds);
/// The same for a length in seconds, as a probe tells it.
qint64 whole_seconds(double seconds);

/// A length as the library, the player and the editor show it: "HH:MM:SS" of its whole seconds; the hours are not
/// capped.
QString length_text(qint64 milliseconds);
