#pragma once
#include <string>
#include <vector>

namespace game {

// Strip names of one fighter or enemy kind, as its table record names them. Empty names
// are skipped. `type` 0 melee, 1 ranged; `quality` 1..5 picks the colouring.
struct ActorArt {
    std::string walk, hit, death, idle;
    int type = 0;
    int quality = 1;
};

// How many frames the data asks for. The defaults match a full game, so the art can be
// built before the tables are read; the caller overwrites what the tables say.
struct ArtCounts {
    int planet_textures = 36;
    // Grade 1..6 per planet texture; missing entries are spread evenly over the textures.
    std::vector<int> planet_grades;
    int ore_textures = 36;
    // Quality 1..5 per ore texture; missing entries are spread evenly.
    std::vector<int> ore_qualities;
    int mine_textures = 36;
    std::vector<int> mine_qualities;
    int event_icons = 34;
    int buff_icons = 16;
    // Frames of "gift_quality"; the frame number is the prize's quality itself, 0..5.
    int gift_qualities = 6;
    std::vector<ActorArt> units = default_units();
    std::vector<ActorArt> enemies = default_enemies();
    std::vector<std::string> background_textures = default_backgrounds();
    // The planet texture whose look each background paints (same order); missing entries
    // take their index.
    std::vector<int> background_looks;
    // Grounds of the planets a new game starts with: painted ahead of the first screen.
    std::vector<std::string> first_backgrounds = {"planet_bg1"};

    static std::vector<ActorArt> default_units();
    static std::vector<ActorArt> default_enemies();
    static std::vector<std::string> default_backgrounds();

    // Grade or quality of frame `index`, from the list or spread evenly over `count`.
    static int level_of(const std::vector<int>& given, int index, int count, int levels);
};

}  // namespace game
