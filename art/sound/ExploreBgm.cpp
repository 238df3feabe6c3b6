#include "art/sound/Composition.h"
#include "art/sound/MusicRecipes.h"
#include "art/sound/RecipeKit.h"

namespace game {

using namespace recipe;
using engine::Instrument;
using engine::Track;
using engine::Waveform;

namespace {

enum class ExplorePart { pad, bells, glass, drone, air, arp };

// Open chords in A minor; a middle that climbs to the relative major and a borrowed Bb;
// a short still passage of wind and drone; the opening again, the bells answered by glass.
const std::vector<Section> kExploreForm = {
    {"Am7 Fmaj7 Dm7 Esus4 Am7 Fmaj7 Dm9 E", parts({ExplorePart::pad, ExplorePart::bells, ExplorePart::drone, ExplorePart::air})},
    {"Fmaj7 G Em7 Am7 Dm7 Fmaj7 Bb E", parts({ExplorePart::pad, ExplorePart::bells, ExplorePart::glass, ExplorePart::drone, ExplorePart::arp})},
    {"Dm9 Am7 Fmaj7 Esus4", parts({ExplorePart::drone, ExplorePart::air, ExplorePart::arp})},
    {"Am7 Fmaj7 Dm9 E Am7 Cmaj7 Dm7 E", parts({ExplorePart::pad, ExplorePart::bells, ExplorePart::glass, ExplorePart::drone, ExplorePart::air, ExplorePart::arp})},
};

const std::vector<int> kExploreScale = {9, 11, 0, 2, 4, 5, 7};

}  // namespace

// Mysterious and spacious: slow open chords under a dark pad, far-off bells with long
// echoes, a low drone and wind. Twenty-eight bars, 93 seconds.
engine::Sound explore_bgm() {
    Track pad{{.wave = Waveform::saw, .env = {1.0, 0.5, 0.8, 1.4}, .gain = 0.08, .vibrato_hz = 0.3,
               .vibrato_cents = 6.0, .low_pass_hz = 900.0}};
    const Instrument bell{.wave = Waveform::sine, .env = {0.003, 0.9, 0.0, 0.5}, .gain = 0.22, .echo_beats = 0.75,
                          .echo_feedback = 0.5, .echo_mix = 0.45};
    Track bells{bell};
    Instrument glass_sound = bell;
    glass_sound.gain = 0.06;
    glass_sound.env = {0.002, 0.4, 0.0, 0.3};
    Track glass{glass_sound};
    Track drone{{.wave = Waveform::sine, .env = {0.4, 0.5, 0.8, 0.8}, .gain = 0.35}};
    Track air{{.wave = Waveform::noise, .env = {2.0, 1.0, 0.6, 2.0}, .gain = 0.25, .low_pass_hz = 450.0}};
    Track arp{{.wave = Waveform::triangle, .env = {0.01, 0.6, 0.0, 0.5}, .gain = 0.07, .low_pass_hz = 1800.0,
               .echo_beats = 1.0, .echo_feedback = 0.4, .echo_mix = 0.4}};

    SeedStream hand(0x6578706cu);
    double bell_pitch = note("E6");
    const std::vector<Bar> bars = lay_out(kExploreForm);
    for (const Bar& bar : bars) {
        const Section& section = kExploreForm[static_cast<std::size_t>(bar.section)];
        const double at = bar.index * 4.0;
        if (plays(section, ExplorePart::pad)) add_pad_bar(pad, bar, at, 4.0, 0);
        if (plays(section, ExplorePart::bells) || plays(section, ExplorePart::glass)) {
            const std::string_view rhythm =
                pick(hand, {". . x . . x . .", "x . . . x . . x", ". . x . . . x .", "x . . x . . . ."});
            engine::Track line{bell};
            add_melody_bar(line, bar, at, rhythm, kExploreScale, hand, bell_pitch, note("A5"), note("E6") + 3);
            if (plays(section, ExplorePart::bells)) bells.notes.insert(bells.notes.end(), line.notes.begin(), line.notes.end());
            // Glass sounds the bells' line an octave up.
            if (plays(section, ExplorePart::glass))
                for (engine::Note n : line.notes) glass.notes.push_back({n.beat, n.beats, n.midi + 12, n.velocity});
        }
        if (plays(section, ExplorePart::drone)) drone.notes.push_back({at, 4.0, bar.chord.front() - 12, 1.0});
        if (plays(section, ExplorePart::air) && bar.in_section % 2 == 0) air.notes.push_back({at, 6.0, 150.0, 0.7 + 0.3 * hand.next()});
        if (plays(section, ExplorePart::arp)) add_arpeggio_bar(arp, bar, at, 0.5, 0, hand, 0.8);
    }
    return music_loop(72.0, bars.size() * 4.0, {pad, bells, glass, drone, air, arp});
}

}  // namespace game
