/*
 * Answers which media types are switched off and reduces the stop position to a duration, the one
 * form in which the limit is kept.
 */
#include "transcli/OptionsContext.h"

#include "transcli/errors.h"

namespace transcli {

void OptionsContext::resolve_stop_time()
{
    if (stop_time == unlimited)
        return;
    if (recording_time != unlimited) {
        av_log(nullptr, AV_LOG_WARNING, "-t and -to cannot be used together; using -t.\n");
        return;
    }
    if (stop_time <= or_zero(start_time))
        give_up("-to value smaller than -ss; aborting.\n");
    // With -ss 10 and -to 25, the recording time becomes 15 seconds.
    recording_time = stop_time - or_zero(start_time);
}

bool OptionsContext::disables(AVMediaType type) const
{
    return (type == AVMEDIA_TYPE_VIDEO && video_disable) || (type == AVMEDIA_TYPE_AUDIO && audio_disable) ||
           (type == AVMEDIA_TYPE_SUBTITLE && subtitle_disable) || (type == AVMEDIA_TYPE_DATA && data_disable);
}

} // namespace transcli
