#pragma once

#include <QString>

#include <functional>

/// Encodes a FLAC file anew, which gives it a header with its true length. Any other file is left alone, and so is
/// the FLAC file when anything fails. Answers whether the file was replaced. Blocks; works on any thread.
bool repair_flac(const QString& path, std::function<bool()> is_cancelled = {});
