/*
 * Turns chord names and rhythm strings into notes for the sequencer. `lay_out` expands a form into
 * bars, the `add_` functions append one bar's notes to a track, and `music_loop` renders the
 * finished tracks. The functions keep no state of their own: the seeded hand and the melody's
 * current pitch belong to the caller and are advanced through references. The same calls in the
 * same order therefore give the same piece, and a changed order gives another.
 */
#include "art/sound/Composition.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/sound/RecipeKit.h"

namespace game::recipe {
namespace {

// Semitones above the root, root first. A quality not listed, the empty one included, gives a
// major triad, so a misspelt one plays as major without an error.
std::vector<int> intervals(std::string_view quality) {
    if (quality == "m") return {0, 3, 7};
    if (quality == "7") return {0, 4, 7, 10};
    if (quality == "m7") return {0, 3, 7, 10};
    if (quality == "maj7") return {0, 4, 7, 11};
    if (quality == "sus2") return {0, 2, 7};
    if (quality == "sus4") return {0, 5, 7};
    if (quality == "add9") return {0, 4, 7, 14};
    if (quality == "m9") return {0, 3, 7, 10, 14};
    if (quality == "dim") return {0, 3, 6};
    return {0, 4, 7};
}

// The second remainder keeps the result in 0 to 11 for negative input, where C++ gives a negative
// one: -1 becomes 11.
int pitch_class(double midi) { return ((static_cast<int>(std::lround(midi)) % 12) + 12) % 12; }

bool in_scale(double midi, const std::vector<int>& scale) {
    return std::find(scale.begin(), scale.end(), pitch_class(midi)) != scale.end();
}

bool in_chord(double midi, const std::vector<double>& chord) {
    return std::any_of(chord.begin(), chord.end(), [&](double c) { return pitch_class(c) == pitch_class(midi); });
}

// The nearest pitch to `from` within [low, high] that passes `fits`, searching outwards
// and, on a tie, in the direction the hand chooses.
template <class Fits>
double nearest(double from, double low, double high, bool up_first, Fits fits) {
    // From G5 (79) over an F chord, F5 (77) and A5 (81) are both two semitones away, so `up_first`
    // decides between them.
    for (int d = 0; d <= 24; ++d)
        for (int sign : {up_first ? 1 : -1, up_first ? -1 : 1}) {
            const double p = from + sign * d;
            if (p >= low && p <= high && fits(p)) return p;
        }
    // Nothing fitted within two octaves, so the result is in range but need not belong to the
    // chord or scale.
    return std::clamp(from, low, high);
}

// The scale step `steps` away from `from` (up when positive), kept within range.
double step_in_scale(double from, int steps, const std::vector<int>& scale, double low, double high) {
    double p = from;
    const int dir = steps > 0 ? 1 : -1;
    for (int s = 0; s != steps; s += dir) {
        // The search may run up to an octave past the range before giving up, which keeps a scale
        // with no match from looping forever.
        double next = p + dir;
        while (!in_scale(next, scale) && next > low - 12 && next < high + 12) next += dir;
        // A step that would leave the range is dropped and the last good pitch kept. From C6 with
        // C6 as the top, a step up stays on C6.
        if (next < low || next > high) return p;
        p = next;
    }
    return p;
}

// Hands each "x" of a half-beat pattern to `at` with its start and held length in steps.
template <class At>
void for_each_hit(std::string_view pattern, At at) {
    std::vector<char> steps;
    // Spaces and other marks are dropped first, so an index in `steps` is a count of half beats.
    for (char c : pattern)
        if (c == 'x' || c == 'o' || c == '^' || c == '-' || c == '.') steps.push_back(c);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == '-' || steps[i] == '.') continue;
        // "x - x - x - x x" gives hits at steps 0, 2, 4, 6 and 7, held for 2, 2, 2, 1 and 1. A "-"
        // that follows a rest belongs to no note and is skipped.
        std::size_t held = 1;
        while (i + held < steps.size() && steps[i + held] == '-') ++held;
        at(static_cast<int>(i), static_cast<int>(held), steps[i]);
    }
}

}  // namespace

std::vector<double> chord(std::string_view name) {
    int octave = 3;
    if (const auto slash = name.find('/'); slash != std::string_view::npos) {
        // Reads a single digit, so one must follow the slash.
        octave = name[slash + 1] - '0';
        name = name.substr(0, slash);
    }
    // The accidental belongs to the root: "Bb" is a B flat major chord with an empty quality.
    // "A/2" gives 45, 49, 52.
    const std::size_t root_len = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    const double root = note(std::string(name.substr(0, root_len)) + std::to_string(octave));
    std::vector<double> out;
    for (int i : intervals(name.substr(root_len))) out.push_back(root + i);
    return out;
}

std::vector<Bar> lay_out(const std::vector<Section>& form) {
    std::vector<Bar> bars;
    for (int s = 0; s < static_cast<int>(form.size()); ++s) {
        std::vector<std::string_view> names;
        std::string_view rest = form[s].chords;
        while (!rest.empty()) {
            const std::size_t space = rest.find(' ');
            // A leading or repeated space yields no name, so it adds no bar.
            if (space != 0) names.push_back(rest.substr(0, space));
            if (space == std::string_view::npos) break;
            rest.remove_prefix(space + 1);
        }
        for (int b = 0; b < static_cast<int>(names.size()); ++b) {
            // Phrases are counted from the start of each section, and a section whose length is
            // not a multiple of four still closes on its last bar.
            const bool last = b % 4 == 3 || b + 1 == static_cast<int>(names.size());
            bars.push_back({chord(names[b]), s, b, static_cast<int>(bars.size()), last});
        }
    }
    return bars;
}

void add_melody_bar(engine::Track& track, const Bar& bar, double start_beat, std::string_view rhythm,
                    const std::vector<int>& scale, SeedStream& hand, double& pitch, double low, double high,
                    double velocity) {
    for_each_hit(rhythm, [&](int step, int held, char) {
        const bool on_beat = step % 2 == 0;
        // Leans back towards the middle of the range: below it the line tends upwards, above it
        // downwards. Between C5 and C6 the turning point is 78. Each note takes two draws from the
        // hand, on the beat or off it.
        const bool up = hand.next() < (pitch < (low + high) / 2 ? 0.65 : 0.35);
        if (on_beat) {
            // Land on a chord tone near the line, now and then leaping to a farther one.
            const double target = hand.next() < 0.2 ? pitch + (up ? 5 : -5) : pitch;
            // A tone must be in both the chord and the scale, so a chord note foreign to the key
            // is passed over.
            pitch = nearest(target, low, high, up, [&](double p) { return in_chord(p, bar.chord) && in_scale(p, scale); });
        } else {
            pitch = step_in_scale(pitch, (up ? 1 : -1) * (hand.next() < 0.75 ? 1 : 2), scale, low, high);
        }
        const double accent = on_beat ? 1.0 : 0.8;
        track.notes.push_back({start_beat + step * 0.5, held * 0.5, pitch, velocity * accent});
    });
}

void add_arpeggio_bar(engine::Track& track, const Bar& bar, double start_beat, double step, int octave_shift,
                      SeedStream& hand, double velocity) {
    // The chord and its copy an octave up: Dm gives 50, 53, 57, 62, 65, 69. With a ninth the list
    // is not strictly rising, as the ninth (14) lies above the doubled root (12).
    std::vector<double> tones = bar.chord;
    for (double t : bar.chord) tones.push_back(t + 12);
    // Up, down, up and back, or broken thirds: the hand picks the figure for the bar.
    static constexpr int kBroken[] = {0, 2, 1, 3, 2, 4, 3, 5};
    const int figure = hand.below(4);
    const int n = static_cast<int>(tones.size());
    const int count = static_cast<int>(std::lround(4.0 / step));
    for (int i = 0; i < count; ++i) {
        int k = i % n;
        if (figure == 1) k = n - 1 - k;
        // Alternate passes run backwards, so the note at each turn sounds twice.
        if (figure == 2) k = (i / n) % 2 == 0 ? i % n : n - 1 - i % n;
        // The remainder keeps the index inside the list if a chord is too small for the figure; a
        // triad gives six tones, enough for its highest index, 5.
        if (figure == 3) k = kBroken[i % 8] % n;
        const double midi = tones[static_cast<std::size_t>(k)] + 12.0 * octave_shift;
        track.notes.push_back({start_beat + i * step, step, midi, velocity * (i % 2 == 0 ? 1.0 : 0.75)});
    }
}

void add_pad_bar(engine::Track& track, const Bar& bar, double start_beat, double beats, int octave_shift,
                 double velocity) {
    for (double midi : bar.chord) track.notes.push_back({start_beat, beats, midi + 12.0 * octave_shift, velocity});
}

void add_bass_bar(engine::Track& track, const Bar& bar, double start_beat, std::string_view pattern, double velocity) {
    // Taking the pitch class discards the chord's written octave, so "A" and "A/2" share the same
    // bass note, 9 + 36 = 45.
    const double root = static_cast<double>(pitch_class(bar.chord.front()) + 36);  // octave 2
    for_each_hit(pattern, [&](int step, int held, char c) {
        // The fifth is seven semitones up whatever the chord's quality, diminished included.
        const double midi = c == 'o' ? root + 7 : c == '^' ? root + 12 : root;
        track.notes.push_back({start_beat + step * 0.5, held * 0.5, midi, velocity});
    });
}

void add_hits(engine::Track& track, double start_beat, double step, std::string_view pattern, double midi) {
    int i = 0;
    for (char c : pattern) {
        // Spaces and "|" take no time. Any other character fills a step, and a "-" here is silent
        // rather than a hold.
        if (c == ' ' || c == '|') continue;
        if (c == 'x' || c == 'o') track.notes.push_back({start_beat + i * step, step, midi, c == 'x' ? 1.0 : 0.55});
        ++i;
    }
}

// Uses exactly one draw and needs at least one choice. The view returned refers to the caller's
// text, which must outlive it, as string literals do.
std::string_view pick(SeedStream& hand, std::initializer_list<std::string_view> choices) {
    return *(choices.begin() + hand.below(static_cast<int>(choices.size())));
}

engine::Sound music_loop(double bpm, double beats, std::vector<engine::Track> tracks) {
    return engine::render_loop(engine::Song{bpm, beats, std::move(tracks)}, kMusicRate);
}

}  // namespace game::recipe
