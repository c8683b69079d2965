// Options that do more than store their value. Each throws AvError for a value that it cannot take.
#pragma once

#include "transcli/OptionDef.h"

namespace transcli {

// Global options.
void opt_max_alloc(const OptionCall& call);
void opt_cpuflags(const OptionCall& call);
void opt_timelimit(const OptionCall& call);
void opt_progress(const OptionCall& call);
void opt_stats_period(const OptionCall& call);
void opt_vsync(const OptionCall& call);
void opt_abort_on(const OptionCall& call);
void opt_filter_complex(const OptionCall& call);
void opt_filter_complex_script(const OptionCall& call);
void opt_vstats(const OptionCall& call);
void opt_vstats_file(const OptionCall& call);
void opt_sdp_file(const OptionCall& call);
void opt_init_hw_device(const OptionCall& call);
void opt_filter_hw_device(const OptionCall& call);
void opt_removed_sameq(const OptionCall& call);
void opt_deprecated_device_option(const OptionCall& call);

// Options of one file.
/// Turns -vtag into -tag:v, -absf into -bsf:a and so on.
void opt_type_prefixed(const OptionCall& call);
void opt_bitrate(const OptionCall& call);
void opt_qscale(const OptionCall& call);
void opt_profile(const OptionCall& call);
void opt_channel_layout(const OptionCall& call);
void opt_timecode(const OptionCall& call);
void opt_timestamp(const OptionCall& call);
void opt_attach(const OptionCall& call);

} // namespace transcli
