#pragma once
#include <string>

#include "core/NumberNotation.h"
#include "engine/scene/Signal.h"

namespace game {

class SaveStore;

// The player's display choices, in a file of their own beside the save tables
// (`<data dir>preferences.json`), restored at start and written at once on a change.
class Preferences {
public:
    static constexpr const char* file_name = "preferences.json";

    Preferences(SaveStore& store, const std::string& data_dir);

    Notation notation() const { return m_notation; }
    void set_notation(Notation notation);
    // Quality grades carry a mark besides their colour.
    bool high_contrast() const { return m_high_contrast; }
    void set_high_contrast(bool on);

    // Raised after any change, so labels showing numbers or grades can redraw.
    engine::Signal<> changed;

private:
    void save();

    SaveStore& m_store;
    std::string m_path;
    Notation m_notation = Notation::suffix;
    bool m_high_contrast = false;
};

}  // namespace game
