#pragma once

#include <functional>
#include <vector>

namespace support {

struct media;

/// Plays a short beep on the sink "speaker", and calls `at_onset` at the moment that it leaves the speaker, so that
/// a picture changed there marks the same moment as the sound.
void beep(const std::function<void()>& at_onset);

/// The times at which beeps begin in a recording's sound, at least half a second apart.
std::vector<double> beep_times(const media& recording);

double median(std::vector<double> values);

} // namespace support
