/*
 * Writes the battle music as two loops over one shared form. Each function lays the form out into
 * bars, walks them in order, appends notes to one track per instrument and has the tracks rendered
 * as a loop. Both use the same form, tempo and four beats a bar, which keeps them equally long and
 * lined up. Choices come from a fixed-seed stream local to each function, so the order of the
 * draws is part of the piece.
 */
#include <string>

#include "art/sound/Composition.h"
#include "art/sound/MusicRecipes.h"
#include "art/sound/RecipeKit.h"

namespace game {

using namespace recipe;
using engine::Track;
using engine::Waveform;

namespace {

// An enumerator's value is its bit number in a section's `parts` mask, so there is room for 32
// parts.
enum class BattlePart { kick, snare, hats, bass, lead, pad, arp };

// Every bit is set, so a part added to the enum also plays in the sections that use this.
constexpr std::uint32_t kBattleAll = ~0u;

// Drums and bass first, the riff over i-VI-VII-V, a darker middle through iv, a
// half-time breakdown, and the riff again; the last A leads back to the first Dm.
const std::vector<Section> kBattleForm = {
    {"Dm Bb C A", parts({BattlePart::kick, BattlePart::hats, BattlePart::bass})},
    {"Dm Bb C A Dm Bb C A Dm Bb C A Dm Bb Gm A", kBattleAll},
    {"Gm Dm Bb A Gm Dm Eb A Gm Dm Bb F Gm Bb C A", kBattleAll},
    {"Bb C Dm F Gm Eb Am7 A", parts({BattlePart::kick, BattlePart::hats, BattlePart::pad, BattlePart::arp, BattlePart::bass})},
    {"Dm Bb C A Dm Bb C A Bb C A A/2", kBattleAll},
};

// Zero-based index into the form above; it has to move if a section is inserted before the
// breakdown.
constexpr int kBreakdown = 3;
// Both C (0) and C sharp (1) are listed, so the melody can land on the root of the C chord and on
// the third of the A chord. E flat (3) is absent, so over Eb it lands on G or B flat.
const std::vector<int> kBattleScale = {2, 4, 5, 7, 9, 10, 0, 1};  // D minor with its raised seventh

}  // namespace

// Driving: D minor at 140, four-on-the-floor drums, a pumping octave bass, a square-wave
// riff written bar by bar, pads and arpeggios. Fifty-six bars, 96 seconds.
engine::Sound battle_bgm() {
    // The drum envelopes have a sustain level of zero, so a hit dies away by itself even when its
    // note is written longer.
    Track kick{{.wave = Waveform::sine, .env = {0.001, 0.18, 0.0, 0.04}, .gain = 0.7, .sweep_semitones = 24.0,
                .sweep_time = 0.05}};
    Track snare{{.wave = Waveform::noise, .env = {0.001, 0.13, 0.0, 0.04}, .gain = 0.3, .low_pass_hz = 8000.0,
                 .high_pass_hz = 1200.0}};
    Track body{{.wave = Waveform::triangle, .env = {0.001, 0.07, 0.0, 0.03}, .gain = 0.25, .sweep_semitones = 5.0,
                .sweep_time = 0.03}};
    Track hats{{.wave = Waveform::noise, .env = {0.001, 0.03, 0.0, 0.02}, .gain = 0.12, .high_pass_hz = 7500.0}};
    Track bass{{.wave = Waveform::saw, .env = {0.003, 0.12, 0.5, 0.05}, .gain = 0.3, .low_pass_hz = 650.0}};
    Track lead{{.wave = Waveform::square, .env = {0.008, 0.1, 0.6, 0.08}, .gain = 0.16, .duty = 0.25,
                .low_pass_hz = 3000.0, .echo_beats = 0.75, .echo_feedback = 0.2, .echo_mix = 0.2}};
    Track pad{{.wave = Waveform::saw, .env = {0.15, 0.3, 0.8, 0.4}, .gain = 0.07, .low_pass_hz = 1400.0}};
    Track arp{{.wave = Waveform::square, .env = {0.002, 0.08, 0.0, 0.05}, .gain = 0.06, .duty = 0.3,
               .low_pass_hz = 2500.0}};

    // All parts draw from this one stream. Adding, removing or reordering a draw changes every
    // later choice in the piece, in the other parts too.
    SeedStream hand(0x62617474u);
    // Starts below the lead's range of C5 to C6 and is pulled in by the first note. Over Dm the
    // nearest chord tone in range is D5, five semitones up. The value then carries across bars and
    // sections, including the breakdown, where the lead is silent.
    double lead_pitch = note("A4");
    const std::vector<Bar> bars = lay_out(kBattleForm);
    for (const Bar& bar : bars) {
        const Section& section = kBattleForm[static_cast<std::size_t>(bar.section)];
        const double at = bar.index * 4.0;
        const bool half_time = bar.section == kBreakdown;
        if (plays(section, BattlePart::kick)) add_hits(kick, at, 1.0, half_time ? "x . x ." : "x x x x", note("A1"));
        if (plays(section, BattlePart::snare)) {
            // Chosen once and used for both the snare and its body, so the two layers strike
            // together.
            const std::string_view line = bar.last_of_phrase ? pick(hand, {". x . x", ". x x x"}) : ". x . x";
            add_hits(snare, at, 1.0, line, 150.0);
            add_hits(body, at, 1.0, line, note("G3"));
            // A fill in quarter beats over the bar's last beat. Its first soft hit doubles the
            // main line's hit on that beat.
            if (bar.last_of_phrase) add_hits(snare, at + 3.0, 0.25, "o o x x", 150.0);
        }
        if (plays(section, BattlePart::hats))
            add_hits(hats, at, 0.5, pick(hand, {"o x o x o x o x", "o x o x o x x x", "x x o x o x o x"}), 150.0);
        if (plays(section, BattlePart::bass))
            add_bass_bar(bass, bar, at,
                         half_time ? "x - - - o - - -" : pick(hand, {"x x ^ x x ^ x ^", "x x ^ x x o x ^", "x ^ x x ^ x o ^"}));
        if (plays(section, BattlePart::lead)) {
            const std::string_view rhythm = bar.last_of_phrase
                                                ? pick(hand, {"x - x - x - - .", "x - - - x - x -"})
                                                : pick(hand, {"x - x - x - x x", "x x x - x - x .", "x - x x - x x -",
                                                              "x . x - x x x -"});
            add_melody_bar(lead, bar, at, rhythm, kBattleScale, hand, lead_pitch, note("C5"), note("C6"));
        }
        if (plays(section, BattlePart::pad)) add_pad_bar(pad, bar, at, 4.0, 1);
        // Quarter-beat steps make sixteen notes a bar, two octaves above the chord's written
        // pitch.
        if (plays(section, BattlePart::arp)) add_arpeggio_bar(arp, bar, at, 0.25, 2, hand, 0.7);
    }
    // Fifty-six bars of four beats make 224 beats, which at 140 a minute last 96 seconds.
    return music_loop(140.0, bars.size() * 4.0, {kick, snare, body, hats, bass, lead, pad, arp});
}

// What the battle adds when a fight is close: toms on the off-beats, sixteenth hats and
// a high brass stab on every chord, in step with the track bar for bar.
engine::Sound battle_bgm_rise() {
    Track toms{{.wave = Waveform::sine, .env = {0.001, 0.2, 0.0, 0.05}, .gain = 0.45, .sweep_semitones = 12.0,
                .sweep_time = 0.08}};
    Track ticks{{.wave = Waveform::noise, .env = {0.001, 0.02, 0.0, 0.01}, .gain = 0.08, .high_pass_hz = 9000.0}};
    Track stab{{.wave = Waveform::saw, .env = {0.005, 0.2, 0.3, 0.1}, .gain = 0.06,
                .detune_cents = 12.0, .low_pass_hz = 2800.0}};
    // A separate stream, so changes to the draws here leave the main track as it is.
    SeedStream hand(0x72697365u);
    const std::vector<Bar> bars = lay_out(kBattleForm);
    for (const Bar& bar : bars) {
        const double at = bar.index * 4.0;
        add_hits(toms, at, 0.5, pick(hand, {". . . x . . x .", ". x . . . x . x", ". . x . . x x ."}), note("D3"));
        add_hits(ticks, at, 0.25, "x o o o x o o x x o o o x o x o", 150.0);
        // The stabs ignore the section's part mask and so sound in the breakdown too. Dm, written
        // as 50, 53, 57, is played as 74, 77, 81 on the first beat, then shorter and softer two
        // and a half beats later.
        for (double midi : bar.chord) {
            stab.notes.push_back({at, 0.75, midi + 24, 1.0});
            stab.notes.push_back({at + 2.5, 0.5, midi + 24, 0.7});
        }
    }
    return music_loop(140.0, bars.size() * 4.0, {toms, ticks, stab});
}

}  // namespace game
