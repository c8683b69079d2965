#pragma once

/// Turns on the highlight circle and the click ripples, as far as the settings ask for them.
void start_mouse_effects();
/// Harmless when they were never started.
void stop_mouse_effects();
