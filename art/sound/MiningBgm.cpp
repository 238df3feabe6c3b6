#include "art/sound/Composition.h"
#include "art/sound/MusicRecipes.h"
#include "art/sound/RecipeKit.h"

namespace game {

using namespace recipe;
using engine::Track;
using engine::Waveform;

namespace {

enum class MiningPart { tune, sparkle, pad, bass, shaker, pluck };

// A, the same tune grown (B), a quiet bridge that borrows from the minor, and A again
// with everyone in; the last bar's G leads back to the first bar's C.
const std::vector<Section> kMiningForm = {
    {"C Am F G C Am Dm G", parts({MiningPart::tune, MiningPart::pad, MiningPart::bass, MiningPart::pluck})},
    {"F G Em Am F G C C", parts({MiningPart::tune, MiningPart::sparkle, MiningPart::pad, MiningPart::bass, MiningPart::shaker, MiningPart::pluck})},
    {"Am Em F C Dm Am Bb G", parts({MiningPart::sparkle, MiningPart::pad, MiningPart::bass, MiningPart::pluck})},
    {"C Am F G C Em Fmaj7 G7", parts({MiningPart::tune, MiningPart::sparkle, MiningPart::pad, MiningPart::bass, MiningPart::shaker, MiningPart::pluck})},
};

const std::vector<int> kMiningScale = {0, 2, 4, 7, 9};

}  // namespace

// Calm and warm, C major at an easy pace: a plucked pentatonic tune with echo over soft
// chords and a round bass, a high counter-line in the middle, a light shaker when the
// tune is fullest. Thirty-two bars, 96 seconds, before anything comes round again.
engine::Sound mining_bgm() {
    Track tune{{.wave = Waveform::triangle, .env = {0.004, 0.5, 0.15, 0.35}, .gain = 0.3, .low_pass_hz = 3500.0,
                .echo_beats = 0.75, .echo_feedback = 0.35, .echo_mix = 0.35}};
    Track sparkle{{.wave = Waveform::sine, .env = {0.002, 0.3, 0.0, 0.25}, .gain = 0.1, .echo_beats = 1.5,
                   .echo_feedback = 0.3, .echo_mix = 0.3}};
    Track pad{{.wave = Waveform::triangle, .env = {0.5, 0.5, 0.8, 0.9}, .gain = 0.1, .low_pass_hz = 1600.0}};
    Track bass{{.wave = Waveform::sine, .env = {0.01, 0.3, 0.6, 0.2}, .gain = 0.4}};
    Track shaker{{.wave = Waveform::noise, .env = {0.002, 0.04, 0.0, 0.02}, .gain = 0.06, .high_pass_hz = 6000.0}};
    Track pluck{{.wave = Waveform::triangle, .env = {0.002, 0.25, 0.0, 0.2}, .gain = 0.08, .low_pass_hz = 2200.0}};

    SeedStream hand(0x6d696e65u);
    double tune_pitch = note("E5"), sparkle_pitch = note("G6");
    const std::vector<Bar> bars = lay_out(kMiningForm);
    for (const Bar& bar : bars) {
        const Section& section = kMiningForm[static_cast<std::size_t>(bar.section)];
        const double at = bar.index * 4.0;
        if (plays(section, MiningPart::tune)) {
            const std::string_view rhythm = bar.last_of_phrase
                                                ? pick(hand, {"x - - . x - - .", "x - x - x - - -", "x x x - x - - .",
                                                              "x - - - x x x -", ". x x - x - - -"})
                                                : pick(hand, {"x - x . x x x -", "x - x x x - x .", "x . x x - x x -",
                                                              "x - - x x - x x"});
            add_melody_bar(tune, bar, at, rhythm, kMiningScale, hand, tune_pitch, note("G4"), note("D6"));
        }
        if (plays(section, MiningPart::sparkle)) {
            const std::string_view rhythm = pick(hand, {". . x . . . x .", "x . . . x . . .", ". . x . x . . ."});
            add_melody_bar(sparkle, bar, at, rhythm, kMiningScale, hand, sparkle_pitch, note("C6"), note("A6"));
        }
        if (plays(section, MiningPart::pad)) add_pad_bar(pad, bar, at, 4.0, 1, 0.9);
        if (plays(section, MiningPart::bass))
            add_bass_bar(bass, bar, at, bar.last_of_phrase ? pick(hand, {"x - - . o - x .", "x - o - ^ - o -"}) : pick(hand, {"x - - . o - x .", "x - - - o - ^ .", "x - o . x - o ."}));
        if (plays(section, MiningPart::shaker)) add_hits(shaker, at, 0.5, pick(hand, {"o x o x o x o x", "o x o x o x x x"}), 150.0);
        if (plays(section, MiningPart::pluck)) add_arpeggio_bar(pluck, bar, at + 0.25, 1.0, 1, hand, 0.8);
    }
    return music_loop(80.0, bars.size() * 4.0, {tune, sparkle, pad, bass, shaker, pluck});
}

}  // namespace game
