#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "art/SeedStream.h"
#include "engine/audio/Sequencer.h"

// Pieces minutes long from a few rules: a form of sections, a chord a bar, and parts that
// write each bar from its chord with a seeded hand, so no two bars of a piece are alike.
namespace game::recipe {

// Music plays from this rate: it carries what the instruments make (all low-passed well
// under 10 kHz) at half the memory of the device's rate.
inline constexpr int kMusicRate = 22050;

// One bar of a piece: its chord and where it stands in the form.
struct Bar {
    std::vector<double> chord;  // MIDI notes, low to high
    int section = 0;            // index of its section in the form
    int in_section = 0;         // the bar's place in its section
    int index = 0;              // the bar's place in the piece
    bool last_of_phrase = false;  // every fourth bar of a section, and its last
};

struct Section {
    // One chord a bar, spelled like "Am7 F Cmaj7 G/3": root, quality (m, 7, m7, maj7,
    // sus2, sus4, add9, m9, dim), and after "/" the root's octave (3 unless given).
    std::string_view chords;
    // Which parts play, one bit a part in the order the piece lists them.
    std::uint32_t parts = ~0u;
};

// The chord's notes, low to high: "Am7" gives A3 C4 E4 G4.
std::vector<double> chord(std::string_view name);
// The bars of the form, in order.
std::vector<Bar> lay_out(const std::vector<Section>& form);
template <class Part>
bool plays(const Section& section, Part part) {
    return (section.parts >> static_cast<int>(part)) & 1u;
}
// The bits of a section's parts, from a list of a piece's part names.
template <class Part>
constexpr std::uint32_t parts(std::initializer_list<Part> list) {
    std::uint32_t bits = 0;
    for (Part p : list) bits |= 1u << static_cast<int>(p);
    return bits;
}

// A seeded melody for one bar, notes of `scale` (pitch classes) that land on chord tones
// on the beat and step between them. `rhythm` is the bar in half beats: "x" starts a
// note, "-" holds it, "." rests. `pitch` carries the line from bar to bar.
void add_melody_bar(engine::Track& track, const Bar& bar, double start_beat, std::string_view rhythm,
                    const std::vector<int>& scale, SeedStream& hand, double& pitch, double low, double high,
                    double velocity = 1.0);
// The chord's notes one after another, `step` beats each, from the lowest, over one bar.
void add_arpeggio_bar(engine::Track& track, const Bar& bar, double start_beat, double step, int octave_shift,
                      SeedStream& hand, double velocity = 1.0);
// The chord held for the bar, moved `octave_shift` octaves.
void add_pad_bar(engine::Track& track, const Bar& bar, double start_beat, double beats, int octave_shift,
                 double velocity = 1.0);
// The chord's root in `pattern` ("x" root, "o" the fifth, "^" the octave, "-" hold, "."
// rest, half beats), in octave 2.
void add_bass_bar(engine::Track& track, const Bar& bar, double start_beat, std::string_view pattern,
                  double velocity = 1.0);
// A drum line for one bar ("x" a hit, "o" a softer one, "." rest; `step` beats each).
void add_hits(engine::Track& track, double start_beat, double step, std::string_view pattern, double midi);

// Picks one of `choices` for the hand's next draw.
std::string_view pick(SeedStream& hand, std::initializer_list<std::string_view> choices);

// The piece rendered at kMusicRate as a seamless loop `beats` long.
engine::Sound music_loop(double bpm, double beats, std::vector<engine::Track> tracks);

}  // namespace game::recipe
