#pragma once

#include <QStringList>
#include <QThread>
#include <QVariantList>

#include <memory>

namespace support {

/// Stands in for a D-Bus service on the test's private bus: it answers every call with `answer` and keeps a list of
/// the calls. It runs on a thread of its own, so it also serves a caller that blocks. It serves the objects under
/// `path`, by default the first part of its name ("/org").
class bus_service
{
public:
    explicit bus_service(const QString& name, const QVariantList& answer = {}, const QString& path = {});
    ~bus_service();

    /// The calls so far, each like "PowerOff(false)".
    QStringList calls() const;

private:
    class responder;

    QString m_name;
    QThread m_thread;
    std::unique_ptr<responder> m_responder;
};

} // namespace support
