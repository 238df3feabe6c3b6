/*
 * Holds the display choices in memory, reads them once at construction and writes both back
 * whenever one changes. A setter stores the value, saves, then emits changed, so listeners already
 * read the new value.
 */
#include "core/Preferences.h"

#include <nlohmann/json.hpp>

#include "core/SaveStore.h"
#include "core/records/TableInfo.h"

namespace game {

Preferences::Preferences(SaveStore& store, const std::string& data_dir)
    : m_store(store), m_path(save_path_for(data_dir, file_name)) {
    auto doc = m_store.load_own_file(m_path);
    if (!doc) return;
    auto notation = doc->find("notation");
    if (notation != doc->end()) {
        // A value that is no string and an unknown name both end as nullopt: the default suffix
        // stays and the log gets a line. A missing key passes silently.
        auto known = notation->is_string() ? notation_from_name(notation->get<std::string>()) : std::nullopt;
        if (known) m_notation = *known;
        else m_store.log().line(std::string(file_name) + ": notation " + notation->dump() + " is unknown; using suffix");
    }
    auto contrast = doc->find("high_contrast");
    if (contrast != doc->end() && contrast->is_boolean()) m_high_contrast = contrast->get<bool>();
}

void Preferences::set_notation(Notation notation) {
    // Setting the current value again neither writes the file nor wakes the listeners.
    if (notation == m_notation) return;
    m_notation = notation;
    save();
    changed.emit();
}

void Preferences::set_high_contrast(bool on) {
    if (on == m_high_contrast) return;
    m_high_contrast = on;
    save();
    changed.emit();
}

void Preferences::save() {
    m_store.save_json_file(m_path, {{"notation", notation_name(m_notation)}, {"high_contrast", m_high_contrast}});
}

}  // namespace game
