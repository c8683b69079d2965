#pragma once

#include "record_file_manage/music_background.h"

/// The editor's stand-in for the picture of an audio file looks just like the player's.
using audio_background = music_background;
