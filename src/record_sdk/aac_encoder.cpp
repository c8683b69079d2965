/*
 * Builds a table from bit rate to AAC encoder id out of the properties that libobs reports, and
 * answers lookups from it. Encoders are added in rising order of preference, and a later one
 * overwrites the rates it shares with earlier ones. The lookups without a table argument use one
 * shared table, built on first use.
 */
#include "record_sdk/aac_encoder.h"

#include "record_sdk/obs_utils.h"

#include <algorithm>
#include <array>

namespace {

// Later ones take a rate over from earlier ones; the first is the fallback.
constexpr std::array<std::string_view, 4> known_encoders{"ffmpeg_aac", "mf_aac", "libfdk_aac", "CoreAudio_AAC"};
constexpr int default_bitrate = 192;
constexpr int implausible_bitrate = 10000;
constexpr int listing_sample_rate = 48000;

const char* display_name(const char* id)
{
    // The name may be null, which a "%s" in the log calls must not receive.
    const char* name = obs_encoder_get_display_name(id);
    return name ? name : "";
}

bool is_aac(const char* id)
{
    return qstrcmp(obs_get_encoder_codec(id), "AAC") == 0;
}

bool is_surround()
{
    obs_audio_info audio{};
    return obs_get_audio_info(&audio) && get_audio_channels(audio.speakers) > 2;
}

// Some encoders offer other bit rates at other sample rates.
void select_sample_rate(obs_property_t* sample_rate, const char* id)
{
    const OBSDataAutoRelease defaults = obs_encoder_defaults(id);
    if (!defaults) {
        blog(LOG_ERROR, "Failed to get defaults for encoder '%s' (%s) while populating bitrate map", display_name(id),
             id);
        return;
    }
    obs_data_set_int(defaults, "samplerate", listing_sample_rate);
    // Runs the property's modified callback, which may refill the bit rate property; add_encoder
    // therefore reads the bit rates only afterwards.
    obs_property_modified(sample_rate, defaults);
}

void add_range(aac_bitrate_table& table, obs_property_t* range, const char* id)
{
    // A step of 0 would never end the loop, so it is at least 1. A range of 64 to 320 with step 32
    // adds 64, 96 and so on up to 320.
    const int step = std::max(obs_property_int_step(range), 1);
    for (long long rate = obs_property_int_min(range); rate <= obs_property_int_max(range); rate += step)
        table[static_cast<int>(rate)] = id;
}

void add_list(aac_bitrate_table& table, obs_property_t* list, const char* id)
{
    if (const obs_combo_format format = obs_property_list_format(list); format != OBS_COMBO_FORMAT_INT) {
        blog(LOG_ERROR, "Encoder '%s' (%s) returned bitrate OBS_PROPERTY_LIST property of unhandled format %d",
             display_name(id), id, format);
        return;
    }
    for (size_t index = 0; index < obs_property_list_item_count(list); ++index) {
        if (!obs_property_list_item_disabled(list, index))
            table[static_cast<int>(obs_property_list_item_int(list, index))] = id;
    }
}

void add_encoder(aac_bitrate_table& table, const char* id)
{
    const obs_properties_ptr properties(obs_get_encoder_properties(id));
    if (!properties) {
        blog(LOG_ERROR, "Failed to get properties for encoder '%s' (%s)", display_name(id), id);
        return;
    }
    if (obs_property_t* sample_rate = obs_properties_get(properties.get(), "samplerate"))
        select_sample_rate(sample_rate, id);

    obs_property_t* bitrate = obs_properties_get(properties.get(), "bitrate");
    // For a missing property libobs answers an invalid type, which ends in the error branch below.
    const obs_property_type type = obs_property_get_type(bitrate);
    if (type == OBS_PROPERTY_INT)
        add_range(table, bitrate, id);
    else if (type == OBS_PROPERTY_LIST)
        add_list(table, bitrate, id);
    else
        blog(LOG_ERROR, "Encoder '%s' (%s) returned bitrate property of unhandled type %d", display_name(id), id, type);
}

void log_table(const aac_bitrate_table& table)
{
    if (table.empty()) {
        blog(LOG_ERROR, "Could not enumerate any AAC encoder bitrates");
        return;
    }
    QString rows;
    for (const auto& [rate, id] : table)
        rows += QString::asprintf("\n\t%3d kbit/s: '%s' (%s)", rate, display_name(id.c_str()), id.c_str());
    blog(LOG_DEBUG, "AAC encoder bitrate mapping:%s", qUtf8Printable(rows));
}

const aac_bitrate_table& shared_table()
{
    // Built once, so encoders registered or a speaker layout changed after the first lookup are
    // not taken into account.
    static const aac_bitrate_table table = collect_aac_bitrates();
    return table;
}

} // namespace

aac_bitrate_table collect_aac_bitrates()
{
    aac_bitrate_table table;
    add_encoder(table, known_encoders.front().data());

    const char* id = nullptr;
    for (size_t index = 0; obs_enum_encoder_types(index, &id); ++index) {
        // Known encoders are left out here, so that they come in their own order afterwards and
        // win over these.
        if (is_aac(id) && std::find(known_encoders.begin(), known_encoders.end(), id) == known_encoders.end())
            add_encoder(table, id);
    }
    // Starts at 1 because the fallback went in first.
    for (size_t index = 1; index < known_encoders.size(); ++index) {
        const std::string_view known = known_encoders[index];
        if (is_aac(known.data()) && !(known == "mf_aac" && is_surround()))
            add_encoder(table, known.data());
    }
    log_table(table);
    return table;
}

const char* aac_encoder_for_bitrate(int rate)
{
    const auto found = shared_table().find(rate);
    // The pointer stays valid, as the shared table is constant and lives until the program ends.
    // An exact match is needed; run the rate through closest_aac_bitrate first to get one the
    // table is likely to hold.
    return found == shared_table().end() ? nullptr : found->second.c_str();
}

int closest_aac_bitrate(int rate)
{
    return closest_aac_bitrate(shared_table(), rate);
}

int closest_aac_bitrate(const aac_bitrate_table& table, int rate)
{
    int closest = default_bitrate;
    // The table ascends, so this rounds up: with 64, 128, 192 and 320 offered, 150 gives 192.
    // Above the top it gives the highest plausible rate, 400 giving 320, and an empty table gives
    // the default.
    for (const auto& [offered, id] : table) {
        if (offered >= implausible_bitrate)
            break;
        closest = offered;
        if (offered >= rate)
            break;
    }
    return closest;
}
