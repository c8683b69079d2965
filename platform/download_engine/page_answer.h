#pragma once

#include "platform/download_engine/YtDlp.h"

namespace veskmobileutil {

/// The JSON with which a successful parse request is answered.
QByteArray pageAnswer(const ParseRequest& request, const Resolved& resolved);

} // namespace veskmobileutil
