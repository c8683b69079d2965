#pragma once

#include "vesk_core/MediaInspector.h"

/// Asks vesk_transcode whether it can open a file: run(), then isValidMedia().
class VESK_CORE_EXPORT MediaCheck : public MediaInspector
{
    Q_OBJECT

public:
    explicit MediaCheck(QObject* parent = nullptr);
    ~MediaCheck() override;

    /// Whether the transcoder can be started.
    static bool available();

    /// The verdict of the last completed check.
    bool isValidMedia() const { return m_valid; }

private:
    bool read_result(int exit_code, QProcess& process) override;

    bool m_valid = true;
};
