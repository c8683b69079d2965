#pragma once

#include "record_sdk/engine_types.h"

#include <QObject>

#include <memory>

/// Reads one camera on a thread of its own and hands every picture to a callback as RGBA. Closes when destroyed.
class camera_capture : public QObject
{
    Q_OBJECT

public:
    explicit camera_capture(QObject* parent = nullptr);
    ~camera_capture() override;

    /// Takes effect at the next opening. The callback runs on the reading thread.
    void set_frame_callback(frame_callback callback);
    /// An empty resolution or an fps of 0 is the camera's own. A failure is logged.
    bool open_webcam(const QString& device_name, const QString& resolution, int fps);
    /// The callback is not called again once this has returned.
    void close_webcam();

private:
    class reader;

    QString m_device_name;
    frame_callback m_frame_callback;
    std::unique_ptr<reader> m_reader;
};
