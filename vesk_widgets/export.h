#pragma once

// A binary that compiles some of these sources for itself defines VESK_NO_EXPORT, which keeps its copy private.
#ifdef VESK_NO_EXPORT
#define VESK_WIDGETS_EXPORT
#else
#define VESK_WIDGETS_EXPORT __attribute__((visibility("default")))
#endif
