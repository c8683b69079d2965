#include "record_base_frame.h"

record_base_frame::record_base_frame(QWidget* parent) : base_wgt(parent) {}

void record_base_frame::set_idle(bool) {}

void record_base_frame::bind_hotkeys(bool) {}
