/*
 * Adds four rows to the music settings: number notation, high contrast, save care and statistics.
 * The first two write straight to Preferences, while the last two call the actions handed in. The
 * handlers are tied to the life of the settings panel and hold `preferences` by reference, so that
 * object must outlive the panel.
 */
#include "shop/ComfortRows.h"

#include "art/ArtSet.h"
#include "core/SaveStore.h"
#include "core/Preferences.h"
#include "core/UiStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Switch.h"
#include "shop/MusicSettings.h"

namespace game {

namespace {
constexpr double button_w = 380, button_h = 76;
constexpr double button_y = (MusicSettings::row_height - button_h) / 2;

Notation next_notation(Notation n) {
    switch (n) {
    case Notation::suffix: return Notation::chinese;
    case Notation::chinese: return Notation::scientific;
    case Notation::scientific: return Notation::engineering;
    case Notation::engineering: return Notation::suffix;
    }
    // Reached only by a value that is none of the four enumerators; it restarts the cycle.
    return Notation::suffix;
}

engine::Button* add_row_button(MusicSettings& settings, const ArtSet& art, const char* row, const char* caption,
                               const char* name, const std::string& text) {
    engine::Control* r = settings.add_row(row, caption);
    auto* b = r->add<engine::Button>(name, text, engine::Vec2{button_w, button_h});
    b->position = {MusicSettings::row_content_x, button_y};
    style_plain_button(*b, art);
    return b;
}
}  // namespace

void add_comfort_rows(MusicSettings& settings, const ArtSet& art, Preferences& preferences, ComfortActions actions) {
    auto* notation = add_row_button(settings, art, "NotationRow", "数字", "NotationButton",
                                    notation_caption(preferences.notation()));
    notation->pressed.connect(settings.life(), [notation, &preferences] {
        preferences.set_notation(next_notation(preferences.notation()));
        // Reads the notation back from the preferences, so the caption shows what they now hold.
        notation->text = notation_caption(preferences.notation());
    });

    engine::Control* contrast_row = settings.add_row("ContrastRow", "高对比");
    auto* contrast = contrast_row->add<engine::Switch>("ContrastSwitch", preferences.high_contrast(), engine::Vec2{112, 60});
    // Here 60 is the switch's own height, so a change of its size must be made in both lines.
    contrast->position = {MusicSettings::row_content_x, (MusicSettings::row_height - 60) / 2};
    contrast->toggled.connect(settings.life(), [&preferences](bool on) { preferences.set_high_contrast(on); });

    auto* save_care = add_row_button(settings, art, "SaveCareRow", "存档", "SaveCareButton", "备份 / 导出 / 导入");
    // Copies the function out of `actions`, a parameter that is gone by the time the button is
    // pressed. The test matters because calling an empty std::function throws.
    save_care->pressed.connect(settings.life(), [open = actions.open_save_care] {
        if (open) open();
    });
    auto* stats = add_row_button(settings, art, "StatsRow", "统计", "StatsButton", "查看统计");
    stats->pressed.connect(settings.life(), [open = actions.open_stats] {
        if (open) open();
    });
}

}  // namespace game
