#pragma once

#include <QByteArray>
#include <QThread>

#include <memory>

/// Stands in for the desktop's secret store (the Secret Service) on the test's private bus, with one collection,
/// "default", that may be locked. It runs on a thread of its own, so it also serves a caller that blocks.
class secret_store
{
public:
    explicit secret_store(bool locked);
    ~secret_store();

    /// The secrets stored so far.
    QList<QByteArray> secrets() const;

private:
    class service;

    QThread m_thread;
    std::unique_ptr<service> m_service;
};
