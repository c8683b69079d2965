/*
 * Pushes a two-second 440 Hz tone through audio_record into five file types, then reads each file
 * back and compares its length and loudness with what went in. A second opening while one is
 * running has to be refused, and an opening that fails has to leave the recorder stopped.
 */
#include "record_sdk/audio_record.h"
#include "tests/support/media_reader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <media-io/audio-io.h>

#include <cmath>

TEST(audio_record, writes_everything_pushed_in_the_format_of_the_suffix)
{
    constexpr int rate = 48000;
    constexpr int block = 1000; // no encoder's frame size
    std::vector<float> tone(2 * rate);
    for (size_t index = 0; index < tone.size(); ++index)
        tone[index] = static_cast<float>(0.5 * std::sin(2 * M_PI * 440 * static_cast<double>(index) / rate));

    const QTemporaryDir folder;
    for (const char* name : {"a.aac", "a.mp3", "a.wav", "a.flac", "a.m4a"}) {
        SCOPED_TRACE(name);
        audio_record recorder;
        ASSERT_TRUE(recorder.open(folder.filePath(name).toStdString(), rate, 128));
        EXPECT_FALSE(recorder.open(folder.filePath("second.wav").toStdString(), rate, 128));
        // The 96000 samples make 96 whole blocks of 1000, so the last block starts at 95000 and
        // ends with the tone.
        for (size_t start = 0; start < tone.size(); start += block) {
            audio_data data{};
            data.data[0] = data.data[1] = reinterpret_cast<uint8_t*>(&tone[start]);
            data.frames = block;
            recorder.push_audio(&data);
        }
        recorder.stop();
        EXPECT_TRUE(recorder.is_stopped());

        const support::media file = support::read_media(folder.filePath(name));
        // Coding in frames may pad the end: one AAC frame of 1024 samples lasts about 21 ms at 48
        // kHz.
        EXPECT_NEAR(file.audio_seconds(), 2, 0.06);
        EXPECT_NEAR(file.tone(440, 0.2, 1.8), 0.5, 0.05);
    }
}

TEST(audio_record, a_failed_opening_leaves_it_stopped)
{
    for (const char* path : {"/proc/a.wav", "a.none"}) {
        audio_record recorder;
        EXPECT_FALSE(recorder.open(path, 48000, 128)) << path;
        EXPECT_TRUE(recorder.is_stopped());
    }
}
