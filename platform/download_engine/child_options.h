#pragma once

#include "platform/base/child_process.h"
#include "platform/download_engine/requests.h"

namespace veskmobileutil {

/// How the engine runs its children: they stop on request, and never outlive the program.
inline platform::program_options childOptions(const StopCheck& shouldStop)
{
    platform::program_options options;
    options.is_cancelled = shouldStop;
    options.ends_with_program = true;
    return options;
}

/// Makes an output handler that hands over whole lines.
inline auto byLine(std::function<void(const QByteArray&)> onLine)
{
    return [onLine = std::move(onLine), pending = QByteArray()](const QByteArray& bytes) mutable {
        QByteArrayList lines = (pending + bytes).split('\n');
        pending = lines.takeLast();
        for (const QByteArray& line : qAsConst(lines))
            onLine(line);
    };
}

} // namespace veskmobileutil
