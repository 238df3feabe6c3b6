/*
 * Renders short sounds and songs and checks what can be measured in them: pitch from sign changes,
 * loudness from the peak, timing from frame counts. Most tests build their own Tone or Sound,
 * while small_song supplies a whole piece to the determinism and loop tests. Sample positions are
 * written as literals for 44100 Hz mono, so 4410 means 0.1 s, and a change of the default rate
 * would shift them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Filter.h"
#include "engine/audio/Mixing.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/Synth.h"

namespace engine {
namespace {

// Zero crossings per second of a sound is twice its pitch, for a clean periodic wave.
double crossings_per_second(const Sound& s, std::size_t from, std::size_t to) {
    // Zero counts as positive, so a wave that lands exactly on zero is not counted twice. The
    // indices are samples, not frames: the sound must be mono, with from below to and to within
    // its length.
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if ((s.samples()[i - 1] < 0.0f) != (s.samples()[i] < 0.0f)) ++crossings;
    // For 440 Hz between samples 4410 and 17640, about 264 changes in 0.3 s come out as 880.
    return crossings * static_cast<double>(s.sample_rate()) / static_cast<double>(to - from);
}

Song small_song() {
    Song song;
    song.bpm = 120.0;
    song.beats = 4.0;
    Instrument lead;
    lead.wave = Waveform::square;
    lead.echo_beats = 0.5;
    lead.echo_feedback = 0.4;
    lead.echo_mix = 0.3;
    lead.low_pass_hz = 2000.0;
    Instrument hats;
    hats.wave = Waveform::noise;
    hats.high_pass_hz = 5000.0;
    // The last note rings past the end of the loop.
    song.tracks = {{lead, {{0.0, 1.0, 60.0}, {1.0, 1.0, 64.0}, {3.5, 1.5, 67.0}}},
                   {hats, {{0.5, 0.1, 150.0}, {1.5, 0.1, 150.0}}}};
    return song;
}

TEST(Synth, RenderingIsDeterministicAndSeedsChangeTheNoise) {
    const Sound a = render_loop(small_song());
    const Sound b = render_loop(small_song());
    // Two empty renders would compare equal and prove nothing.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.samples(), b.samples());

    Tone noise;
    noise.wave = Waveform::noise;
    noise.freq = 44100.0;
    noise.seed = 1;
    const Sound n1 = render_tone(noise);
    EXPECT_EQ(n1.samples(), render_tone(noise).samples());
    noise.seed = 2;
    EXPECT_NE(n1.samples(), render_tone(noise).samples());
}

TEST(Synth, ToneLastsGatePlusReleaseAtItsPitch) {
    Tone t;
    t.wave = Waveform::sine;
    t.freq = 440.0;
    t.gate = 0.5;
    t.env = Adsr{0.01, 0.05, 0.8, 0.25};
    // Gate 0.5 plus release 0.25 makes 0.75 s. The pitch is counted from 0.1 s to 0.4 s, after the
    // decay and before the release.
    const Sound s = render_tone(t);
    EXPECT_NEAR(s.duration(), 0.75, 1e-3);
    EXPECT_NEAR(crossings_per_second(s, 4410, 17640), 880.0, 10.0);
    EXPECT_NEAR(s.peak(), 0.5f, 0.01f);
    EXPECT_LT(std::fabs(s.samples().back()), 1e-3f);  // released to silence, no click
}

TEST(Synth, SweepGlidesToItsEndPitch) {
    Tone t;
    t.wave = Waveform::triangle;
    t.freq = 200.0;
    t.freq_end = 800.0;
    t.sweep_time = 0.2;
    t.gate = 1.0;
    t.env = Adsr{0.001, 0.0, 1.0, 0.01};
    // A glide by equal ratios reaches 200 * 4^0.25 = 283 Hz at 50 ms and averages 239 Hz; one by
    // equal steps would average 275 Hz and miss the tolerance.
    const Sound s = render_tone(t);
    // Over the first 50 ms the pitch averages about 240 Hz.
    EXPECT_NEAR(crossings_per_second(s, 0, 2205), 2 * 240.0, 30.0);
    EXPECT_NEAR(crossings_per_second(s, 22050, 44100), 1600.0, 20.0);
}

TEST(Synth, EnvelopeShape) {
    const Adsr env{0.1, 0.2, 0.5, 0.4};
    struct Case {
        double t, gate, level;
    };
    for (const Case& c : {Case{0.0, 1.0, 0.0}, Case{0.05, 1.0, 0.5}, Case{0.1, 1.0, 1.0}, Case{0.3, 1.0, 0.5},
                          Case{0.9, 1.0, 0.5}, Case{1.4, 1.0, 0.0}, Case{2.0, 1.0, 0.0}, Case{-1.0, 1.0, 0.0},
                          // Released during the attack: falls from where it had got to.
                          Case{0.05, 0.05, 0.5}})
        EXPECT_NEAR(env.level(c.t, c.gate), c.level, 1e-9) << "t=" << c.t << " gate=" << c.gate;
    // Halfway through the release only bounds are checked, which leaves the shape of its curve
    // free.
    EXPECT_GT(env.level(1.2, 1.0), 0.0);
    EXPECT_LT(env.level(1.2, 1.0), 0.5);
}

TEST(Synth, FiltersPassTheirBand) {
    auto level_after = [](double freq, auto filter) {
        Tone t;
        t.freq = freq;
        t.gate = 0.5;
        // With a flat envelope, a change in level can only come from the filter.
        t.env = Adsr{0.0, 0.0, 1.0, 0.0};
        Sound s = render_tone(t);
        filter(s);
        // Dropping the first 0.1 s keeps the filter's settling out of the peak.
        return Sound(s.sample_rate(), 1, {s.samples().begin() + 4410, s.samples().end()}).peak();
    };
    auto lp = [](Sound& s) { low_pass(s, 500.0, 2); };
    auto hp = [](Sound& s) { high_pass(s, 4000.0, 2); };
    EXPECT_GT(level_after(100.0, lp), 0.45f);
    EXPECT_LT(level_after(8000.0, lp), 0.01f);
    EXPECT_GT(level_after(12000.0, hp), 0.2f);
    EXPECT_LT(level_after(200.0, hp), 0.01f);
    // Equal start and end frequencies hold the sweep still, as a fixed band.
    auto band = [](Sound& s) { band_pass_sweep(s, 1000.0, 1000.0, 4.0); };
    EXPECT_GT(level_after(1000.0, band), 5 * level_after(150.0, band));
}

TEST(Synth, LoopsAreExactlyTheirLengthAndFoldTheirTails) {
    const Song song = small_song();
    const Sound once = render_once(song);
    const Sound loop = render_loop(song);
    EXPECT_EQ(loop.frame_count(), loop.frames_for(2.0));  // 4 beats at 120
    // Without a tail each sum below would have a single term and show no folding.
    ASSERT_GT(once.frame_count(), loop.frame_count());
    // What rings past the end, however many loops long, sounds again from the start.
    const std::size_t n = loop.frame_count();
    for (std::size_t i : {std::size_t{10}, std::size_t{1000}, std::size_t{5000}}) {
        float folded = 0.0f;
        for (std::size_t k = i; k < once.frame_count(); k += n) folded += once.samples()[k];
        EXPECT_NEAR(loop.samples()[i], folded, 1e-5f);
    }
}

TEST(Synth, MixingAndLeadIn) {
    Sound dst = Sound::silence(0.1);
    Sound src(44100, 1, std::vector<float>(441, 0.5f));
    // The start lies past the end of dst, which has to grow; 0.5 at gain 0.5 adds 0.25.
    mix_into(dst, src, 0.2, 0.5f);
    EXPECT_EQ(dst.frame_count(), dst.frames_for(0.2) + 441);
    EXPECT_FLOAT_EQ(dst.samples().back(), 0.25f);
    Sound stereo(44100, 2, {});
    mix_into(stereo, src, 0.0);
    EXPECT_EQ(stereo.frame_count(), 441u);
    // Sample 1 is the second channel of the first frame, so the mono source must reach both.
    EXPECT_FLOAT_EQ(stereo.samples()[1], 0.5f);

    const Sound lead = with_lead_in(src, 0.4);
    EXPECT_NEAR(lead.duration(), 0.41, 1e-6);
    // The last silent frame and the first sounding one pin the join to the exact frame.
    EXPECT_EQ(lead.samples()[lead.frames_for(0.4) - 1], 0.0f);
    EXPECT_EQ(lead.samples()[lead.frames_for(0.4)], 0.5f);

    normalize(dst, 0.8f);
    EXPECT_FLOAT_EQ(dst.peak(), 0.8f);
    Sound quiet = Sound::silence(0.1);
    normalize(quiet, 0.8f);  // stays silent, no division by zero
    EXPECT_EQ(quiet.peak(), 0.0f);
}

}  // namespace
}  // namespace engine
