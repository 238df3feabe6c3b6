/*
 * Exercises an audio backend that makes no sound but keeps a list of starts and stops and tracks
 * which voices are still playing. Its clock moves only when update() is called, so the tests
 * decide exactly when a voice runs out.
 */
#include <gtest/gtest.h>

#include "engine/audio/NullAudio.h"

namespace engine {
namespace {

class NullAudioTest : public ::testing::Test {
protected:
    // Runs before each test on a new fixture, so records, voices and clock start afresh. The
    // lengths matter: "blip" lasts 1.0 s and "hum" 0.5 s.
    void SetUp() override {
        audio.register_sound("blip", Sound::silence(1.0));
        audio.register_sound("hum", Sound::silence(0.5));
    }
    NullAudio audio;
};

TEST_F(NullAudioTest, RecordsStartsWithNameOffsetAndBus) {
    const VoiceId v = audio.play("blip", 2, 0.4, false);
    ASSERT_NE(v, kNoVoice);
    ASSERT_EQ(audio.records().size(), 1u);
    const AudioRecord& r = audio.records()[0];
    EXPECT_EQ(r.kind, AudioRecord::Kind::start);
    EXPECT_EQ(r.name, "blip");
    EXPECT_DOUBLE_EQ(r.offset, 0.4);
    EXPECT_EQ(r.bus, 2);
    EXPECT_FALSE(r.loop);
    EXPECT_EQ(r.voice, v);
}

TEST_F(NullAudioTest, VoicesEndWhenTheirSoundAfterTheOffsetRunsOut) {
    const VoiceId full = audio.play("blip", 1, 0.0, false);
    const VoiceId late = audio.play("blip", 2, 0.4, false);
    const VoiceId loop = audio.play("hum", 1, 0.0, true);
    // The clock stands at 0.5 s: full has 1.0 s to play and late 1.0 - 0.4 = 0.6 s, so both still
    // run.
    audio.update(0.5);
    EXPECT_TRUE(audio.is_playing(full));
    EXPECT_TRUE(audio.is_playing(late));
    audio.update(0.2);  // 0.7 s: past the 0.6 s left after the offset
    EXPECT_TRUE(audio.is_playing(full));
    EXPECT_FALSE(audio.is_playing(late));
    // Now at 1.1 s, past the 1.0 s of full. The loop has outlived its 0.5 s sound and ends only
    // when stopped.
    audio.update(0.4);
    EXPECT_FALSE(audio.is_playing(full));
    EXPECT_TRUE(audio.is_playing(loop));
    EXPECT_EQ(audio.playing_count(), 1u);
    audio.update(1000.0);
    EXPECT_TRUE(audio.is_playing(loop));
}

TEST_F(NullAudioTest, StopEndsAVoiceAndIsRecordedOnlyIfItWasPlaying) {
    const VoiceId a = audio.play("blip", 2, 0.0, false);
    const VoiceId b = audio.play("hum", 2, 0.0, false);
    audio.update(0.6);  // b has ended by itself
    // Only this call finds a playing voice. The others meet one that ran out at 0.5 s, one already
    // stopped, an unknown id and kNoVoice, and must add nothing, which leaves two starts and one
    // stop.
    audio.stop(a);
    audio.stop(b);
    audio.stop(a);
    audio.stop(12345);
    audio.stop(kNoVoice);
    EXPECT_FALSE(audio.is_playing(a));
    ASSERT_EQ(audio.records().size(), 3u);
    EXPECT_EQ(audio.records()[2].kind, AudioRecord::Kind::stop);
    EXPECT_EQ(audio.records()[2].voice, a);
    EXPECT_DOUBLE_EQ(audio.records()[2].time, 0.6);
}

TEST_F(NullAudioTest, RefusesUnknownSoundsAndBuses) {
    // A refused play returns kNoVoice and leaves no record, so the list holds only starts that
    // took place.
    EXPECT_EQ(audio.play("nothing", 2, 0.0, false), kNoVoice);
    EXPECT_EQ(audio.play("blip", 3, 0.0, false), kNoVoice);
    EXPECT_EQ(audio.play("blip", -1, 0.0, false), kNoVoice);
    EXPECT_TRUE(audio.records().empty());
    // An offset past the end plays nothing audible: the voice is over at once.
    const VoiceId v = audio.play("blip", 2, 5.0, true);
    // Looping does not help: 5.0 s into a 1.0 s sound is not wrapped round to a position inside
    // it.
    EXPECT_FALSE(audio.is_playing(v));
}

TEST_F(NullAudioTest, KeepsBusVolumes) {
    for (int bus = 0; bus < AudioBackend::kBusCount; ++bus) EXPECT_EQ(audio.bus_volume_db(bus), 0.0);
    audio.set_bus_volume_db(1, -20.0);
    audio.set_bus_volume_db(2, -60.0);
    // Bus 7 does not exist; setting it must leave the volumes of the real buses as they were.
    audio.set_bus_volume_db(7, -10.0);
    EXPECT_EQ(audio.bus_volume_db(1), -20.0);
    EXPECT_EQ(audio.bus_volume_db(2), -60.0);
    EXPECT_EQ(audio.bus_volume_db(0), 0.0);
}

}  // namespace
}  // namespace engine
