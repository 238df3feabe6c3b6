/*
 * Takes snapshots of a running game's live objects and memory and reports two of them together.
 * take_census walks the node tree once, then asks the sound manager, audio backend, listener
 * registry and operating system for their totals. A benchmark takes one census early and one late,
 * so growth shows as the gap between the paired counters.
 */
#pragma once
// What a long run must keep flat, counted over the running game.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "battle/BattleField.h"
#include "core/SoundManager.h"
#include "engine/audio/NullAudio.h"
#include "game/Game.h"
#include "bench/SceneWalk.h"
#include "mining/CarrierField.h"

namespace bench {

struct Census {
    int nodes = 0;
    int carriers = 0;
    int bodies = 0;
    std::size_t sound_players = 0;
    std::size_t voices = 0;
    std::size_t connections = 0;
    long rss_kb = 0;
};

// The second number in statm is resident memory in pages; the factor 4 assumes 4 KiB pages, so
// 2560 pages give 10240. If the file can't be opened or parsed, the result is 0.
inline long resident_kb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

inline Census take_census(game::Game& game) {
    Census c;
    visit(&game.tree().root(), [&](engine::Node* n) {
        ++c.nodes;
        if (auto* f = dynamic_cast<game::CarrierField*>(n)) c.carriers += f->carrier_count();
        if (auto* b = dynamic_cast<game::BattleField*>(n)) c.bodies += b->world().body_count();
    });
    c.sound_players = game.sound().player_count();
    // Voices are counted only on the NullAudio backend; with another one the count stays 0.
    if (auto* audio = dynamic_cast<engine::NullAudio*>(&game.audio())) c.voices = audio->playing_count();
    c.connections = game.hub().registry.listener_count();
    c.rss_kb = resident_kb();
    return c;
}

// The census at the start and at the end, side by side in the benchmark's counters.
inline void report_census(benchmark::State& state, const Census& first, const Census& last) {
    auto both = [&](const std::string& name, double a, double b) {
        state.counters[name + "_first"] = a;
        state.counters[name + "_last"] = b;
    };
    both("nodes", first.nodes, last.nodes);
    both("carriers", first.carriers, last.carriers);
    both("bodies", first.bodies, last.bodies);
    both("sound_players", static_cast<double>(first.sound_players), static_cast<double>(last.sound_players));
    both("voices", static_cast<double>(first.voices), static_cast<double>(last.voices));
    both("connections", static_cast<double>(first.connections), static_cast<double>(last.connections));
    // Dividing by 1024.0 keeps the fraction: 1536 kB reports as 1.5.
    both("rss_mb", first.rss_kb / 1024.0, last.rss_kb / 1024.0);
}

}  // namespace bench
