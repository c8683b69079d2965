#pragma once

#include <QObject>

#include <map>
#include <string>

/// The home of the AAC bit-rate lookups below; it has no state of its own.
class aac_encoder : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

/// Bit rate in kbit/s -> id of the libobs encoder that offers it.
using aac_bitrate_table = std::map<int, std::string>;

/// Asks the encoders that libobs knows now. The two lookups after it do so once, at the first call.
aac_bitrate_table collect_aac_bitrates();

/// Null when no encoder offers that rate.
const char* aac_encoder_for_bitrate(int rate);

/// The wish if it is offered, else the next rate above, else the next below, else 192.
int closest_aac_bitrate(int rate);
int closest_aac_bitrate(const aac_bitrate_table& table, int rate);
