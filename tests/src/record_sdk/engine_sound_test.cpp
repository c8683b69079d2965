/*
 * Plays a 440 Hz tone to the speaker sink and a 1000 Hz tone to the microphone's, records through
 * the engine, and measures how loud each tone is in the resulting file. The engine_sound fixture
 * starts both players and lets a test begin only once the speaker meter shows the tone. Tests then
 * change devices, volumes, filters or formats and compare levels in decibels, where 0 means as
 * loud as played. The last test needs no sound: it registers stub AAC encoders and checks which
 * one is picked for each bit rate.
 */
#include "record_sdk/aac_encoder.h"
#include "record_sdk/device_config.h"
#include "record_sdk/raw_audio_tap.h"
#include "tests/src/record_sdk/engine_fixture.h"
#include "tests/support/files.h"

#include <QProcess>

#include <obs.h>

#include <cmath>

namespace {

constexpr double speaker_hz = 440;
constexpr double microphone_hz = 1000;
constexpr double amplitude = 0.2;

/// One tone on the speaker and another in the microphone, and the speaker in the mix.
class engine_sound : public engine_fixture
{
protected:
    void SetUp() override
    {
        engine_fixture::SetUp();
        play(m_speaker_player, "speaker", speaker_hz);
        play(m_microphone_player, "micfeed", microphone_hz);
        engine.set_speaker_device("default", true);
        // A fatal failure in SetUp skips the test body, so no recording is measured before the
        // speaker tone really arrives.
        ASSERT_TRUE(hears(&obs_manage::sig_speaker_volume));
    }

    void TearDown() override
    {
        // The tones last 90 seconds, so the players usually still run here. Both calls do nothing
        // harmful to a player that never started.
        for (QProcess* player : {&m_speaker_player, &m_microphone_player}) {
            player->kill();
            player->waitForFinished();
        }
        engine_fixture::TearDown();
    }

    // Waits until the given meter signal reports the played level within 1 dB: 20 * log10(0.2) is
    // about -14, so roughly -15 to -13 passes.
    bool hears(void (obs_manage::*meter)(float))
    {
        // Starts far outside the accepted range, so a meter that never reports makes the wait
        // fail.
        float level = -100;
        // The connection ends with this object. It is declared after level and so goes first, and
        // no late signal can write to a dead variable.
        const QObject listener;
        QObject::connect(&engine, meter, &listener, [&level](float db) { level = db; });
        return support::wait_until([&level] { return std::abs(level - 20 * std::log10(amplitude)) < 1; });
    }

    /// A tone's level in the next recording, relative to how it is played. A dropout on a busy machine spoils a part
    /// of the recording only, so this takes the best part.
    static double level_db(const support::media& file, double hz)
    {
        double best = 0;
        // Skips the first half second, then steps through windows of 0.1 s. Each holds whole
        // periods of both tones, 44 at 440 Hz and 100 at 1000 Hz.
        for (double from = 0.5; from + 0.1 < file.audio_seconds(); from += 0.1)
            best = std::max(best, file.tone(hz, from, from + 0.1));
        // Half the played amplitude gives about -6. If no window fits in the file, best stays 0
        // and the result is minus infinity.
        return 20 * std::log10(best / amplitude);
    }

private:
    void play(QProcess& player, const QString& sink, double hz)
    {
        const QString tone = folder.filePath(sink + "_tone.wav");
        support::write_tone(tone, 90, hz, amplitude);
        player.start("paplay", {"-d", sink, tone});
    }

    QProcess m_speaker_player;
    QProcess m_microphone_player;
};

// Registers an encoder that can be listed and asked for its properties but never encodes: create
// returns null. Only the id and the properties callback differ between callers.
void register_aac_encoder(const char* id, obs_properties_t* (*properties)(void*))
{
    obs_encoder_info info{};
    info.id = id;
    info.type = OBS_ENCODER_AUDIO;
    info.codec = "AAC";
    info.get_name = [](void*) { return "AAC encoder"; };
    info.create = [](obs_data_t*, obs_encoder_t*) -> void* { return nullptr; };
    info.destroy = [](void*) {};
    info.encode = [](void*, encoder_frame*, encoder_packet*, bool*) { return false; };
    info.get_frame_size = [](void*) -> size_t { return 1024; };
    info.get_properties = properties;
    obs_register_encoder(&info);
}

} // namespace

TEST_F(engine_sound, every_audio_format_holds_the_tone_and_no_picture)
{
    const struct {
        QString format, codec;
        int rate;
    } cases[] = {{"MP3", "mp3", 44100},   {"AAC", "aac", 44100},       {"OPUS", "opus", 48000}, {"OGG", "opus", 48000},
                 {"FLAC", "flac", 44100}, {"WAV", "pcm_s16le", 44100}, {"WMA", "wmav2", 44100}};
    // The same rate is asked of every format, yet the two Opus rows expect 48000, because Opus has
    // no 44100 Hz mode.
    settings.audi_sample_rate = "44100";
    for (const auto& each : cases) {
        SCOPED_TRACE(qPrintable(each.format));
        settings.audio_format = each.format;
        const support::media file = record_sound("sound." + each.format.toLower());
        EXPECT_EQ(file.audio_codec, each.codec);
        EXPECT_EQ(file.sample_rate, each.rate);
        EXPECT_EQ(file.video_codec, "");
        EXPECT_NEAR(level_db(file, speaker_hz), 0, 1.5);
    }
}

TEST_F(engine_sound, the_microphone_joins_and_leaves_the_mix)
{
    device_config& config = *device_config::instance();
    config.mic_volume = 1;
    engine.set_microphone_volume(2048, true);
    // The stored volume was set to 1 beforehand, so this shows that the call above leaves it
    // alone.
    EXPECT_EQ(config.mic_volume, 1);

    QMap<QString, QString> microphones;
    engine.get_audio_devices(microphone_source_id, &microphones);
    EXPECT_TRUE(microphones.contains("Default Device"));
    engine.set_microphone_device(microphones.value("Microphone"), true);
    engine.set_microphone_device("default", false);
    // Not "default": the second call, with false, must not replace the stored id.
    EXPECT_EQ(config.mic_id, "mic");
    ASSERT_TRUE(hears(&obs_manage::sig_microphone_volume));

    // Mutes the speaker so that the recording should hold the microphone tone alone.
    engine.set_speaker_volume(0, true);
    support::media file = record_sound();
    EXPECT_NEAR(level_db(file, microphone_hz), 0, 0.5);
    EXPECT_LT(level_db(file, speaker_hz), -25);

    engine.remove_microphone(true);
    EXPECT_EQ(config.mic_id, "");
    // The speaker is still at volume 0, so without the microphone nothing is left to hear.
    EXPECT_EQ(record_sound().rms(0.5), 0);
}

TEST_F(engine_sound, filters_follow_the_settings_and_never_pile_up)
{
    settings.is_open_agc = true;
    engine.apply_audio_filters(true, true); // there is no microphone yet
    engine.apply_audio_filters(false, true);
    EXPECT_NEAR(level_db(record_sound(), speaker_hz), 4, 0.5);

    engine.set_microphone_device("default", false);
    ASSERT_TRUE(hears(&obs_manage::sig_microphone_volume));
    // The speaker was already filtered above. A second gain on top of the first would push its
    // level up, while 3 dB is expected here after 4 dB alone.
    engine.apply_audio_filters(true, true);
    support::media file = record_sound();
    EXPECT_NEAR(level_db(file, speaker_hz), 3, 0.5);
    EXPECT_NEAR(level_db(file, microphone_hz), 6, 0.5);

    // Switching the setting off has to take the filters away again: both tones return to their
    // played level.
    settings.is_open_agc = false;
    engine.apply_audio_filters(true, true);
    file = record_sound();
    EXPECT_NEAR(level_db(file, speaker_hz), 0, 0.5);
    EXPECT_NEAR(level_db(file, microphone_hz), 0, 0.5);
}

TEST_F(engine_sound, the_raw_recorder_gets_the_mix)
{
    const QString path = folder.filePath("raw.mp3");
    {
        // The block ends the tap's life before the file is read. Of the 1.5 s, level_db skips the
        // first half second and measures the rest.
        const raw_audio_tap tap(path, 44100, bitrate_kbps);
        support::run_events_for(1500);
    }
    EXPECT_NEAR(level_db(support::read_media(path), speaker_hz), 0, 1.5);

    // The one suffix that selects it names no container.
    EXPECT_FALSE(engine.start_audio_record(folder.filePath("raw.NONE"), 48000, bitrate_kbps));
    EXPECT_FALSE(QFile::exists(folder.filePath("raw.NONE")));
}

TEST_F(engine_fixture, aac_bit_rates_go_to_the_preferred_encoder_that_offers_them)
{
    EXPECT_TRUE(collect_aac_bitrates().empty());
    register_aac_encoder("libfdk_aac", [](void*) {
        obs_properties_t* properties = obs_properties_create();
        obs_property_t* list =
            obs_properties_add_list(properties, "bitrate", "", OBS_COMBO_TYPE_LIST, OBS_COMBO_FORMAT_INT);
        obs_property_list_add_int(list, "", 96);
        // Adding an item returns its index, which is what the disable call needs. A disabled rate
        // must not count as offered.
        obs_property_list_item_disable(list, obs_property_list_add_int(list, "", 128), true);
        return properties;
    });
    register_aac_encoder("ffmpeg_aac", [](void*) {
        obs_properties_t* properties = obs_properties_create();
        obs_properties_add_int(properties, "bitrate", "", 64, 128, 32);
        return properties;
    });
    // 96 is offered by both and goes to libfdk_aac. 128 is disabled there and 64 is absent, so
    // both come from the range 64 to 128 in steps of 32.
    EXPECT_EQ(collect_aac_bitrates(), (aac_bitrate_table{{64, "ffmpeg_aac"}, {96, "libfdk_aac"}, {128, "ffmpeg_aac"}}));
}
