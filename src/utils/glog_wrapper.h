#pragma once

#include <QString>

#include <glog/logging.h>

#include <ostream>

/// Sends LOG(INFO) and its kin to files in the log folder, and a copy to standard error; from then on Qt's messages
/// (qDebug() as INFO, qWarning() as WARNING, qCritical() as ERROR) go the same way. Lines written before this call
/// reach standard error only.
void init_glog();

/// Lets a QString go straight into a log line, as UTF-8.
inline std::ostream& operator<<(std::ostream& stream, const QString& text)
{
    return stream << text.toStdString();
}
