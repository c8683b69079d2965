// What the transcoder says about its own build and the libraries in use.
#pragma once

#include "transcli/command_line.h"

namespace transcli {

void show_banner(const Words& words);
void show_version();
void show_buildconf();
void show_license();

} // namespace transcli
