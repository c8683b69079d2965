#pragma once

#include <QString>

#include <functional>

/// Whether the file's container tells its length and holds its index only once it is closed: AVI, Matroska and WebM,
/// ASF (WMV and WMA). Such a recording that was never closed plays, but other players show no length for it and
/// cannot seek in it. Judged by the path's suffix, as the engine names its files.
bool states_length_when_closed(const QString& path);

enum class container_rewrite {
    rewritten,
    failed,    ///< the file is as it was, and a copy was not left
    cancelled, ///< the same, on request
};

/// Copies the streams of such a file that was never closed, packet by packet and without encoding them again, into a
/// new file of its container, which is closed and so tells its length and holds its index, and puts that in the
/// file's place with the file's times and permissions. Every packet that can be read goes into the copy. Until the
/// copy is whole and in place, the file stays as it is, and the copy is made beside it under the name of
/// unclosed_copy_path(). Blocks; works on any thread.
container_rewrite rewrite_unclosed_container(const QString& path, const std::function<bool()>& is_cancelled = {});

/// Where the copy of a file is made while it is rewritten: a copy that is found there was never finished.
QString unclosed_copy_path(const QString& path);
