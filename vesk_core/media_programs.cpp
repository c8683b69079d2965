/*
 * Builds the paths of two helper programs in the program folder.
 */
#include "vesk_core/media_programs.h"

#include "platform/base/folders.h"

QString transcode_program()
{
    return platform::program_folder() + "/vesk_transcode";
}

QString probe_program()
{
    return platform::program_folder() + "/vesk_probe";
}
