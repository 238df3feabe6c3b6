#include "engine/gfx/Atlas.h"

namespace engine {

void Atlas::add_strip(const std::string& strip, std::vector<ImagePtr> frames) {
    m_strips[strip] = std::move(frames);
}

void Atlas::add_frame(const std::string& strip, ImagePtr frame) {
    m_strips[strip].push_back(std::move(frame));
}

bool Atlas::has_strip(const std::string& strip) const { return m_strips.count(strip) != 0; }

int Atlas::frame_count(const std::string& strip) const {
    auto it = m_strips.find(strip);
    return it == m_strips.end() ? 0 : static_cast<int>(it->second.size());
}

ImagePtr Atlas::frame(const std::string& strip, int index) const {
    auto it = m_strips.find(strip);
    if (it == m_strips.end() || index < 0 || index >= static_cast<int>(it->second.size())) return nullptr;
    return it->second[static_cast<std::size_t>(index)];
}

std::vector<std::string> Atlas::strip_names() const {
    std::vector<std::string> names;
    for (auto& [k, v] : m_strips) names.push_back(k);
    return names;
}

}  // namespace engine
