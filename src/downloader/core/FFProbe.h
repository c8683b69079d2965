#pragma once

#include "vesk_core/MediaProbe.h"

/// The probe for finished downloads. Beyond MediaProbe it reads the video codec and bit rate and the bit rate of FLAC,
/// and a failed run leaves no results of an earlier one.
class FFProbe : public MediaProbe
{
public:
    using MediaProbe::MediaProbe;

protected:
    bool read_result(int exit_code, QProcess& process) override;
    void read_report(const QJsonObject& report) override;
};
