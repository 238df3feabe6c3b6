#include "engine/gfx/Atlas.h"

#include <atomic>

namespace engine {

struct Atlas::Strip {
    struct Slot {
        std::once_flag once;
        std::atomic<bool> painted{false};
        ImagePtr image;
    };

    FramePainter paint;
    std::vector<std::unique_ptr<Slot>> slots;

    explicit Strip(FramePainter p = {}) : paint(std::move(p)) {}

    void push(ImagePtr image) {
        auto slot = std::make_unique<Slot>();
        std::call_once(slot->once, [&] { slot->image = std::move(image); });
        slot->painted = true;
        slots.push_back(std::move(slot));
    }

    ImagePtr get(int index) {
        Slot& s = *slots[static_cast<std::size_t>(index)];
        std::call_once(s.once, [&] {
            if (paint) s.image = paint(index);
            s.painted = true;
        });
        return s.image;
    }
};

void Atlas::add_strip(const std::string& strip, std::vector<ImagePtr> frames) {
    auto s = std::make_shared<Strip>();
    for (auto& f : frames) s->push(std::move(f));
    m_strips[strip] = std::move(s);
}

void Atlas::add_frame(const std::string& strip, ImagePtr frame) {
    auto& s = m_strips[strip];
    if (!s) s = std::make_shared<Strip>();
    s->push(std::move(frame));
}

void Atlas::add_painted_strip(const std::string& strip, int count, FramePainter paint) {
    if (count <= 0) return;
    auto s = std::make_shared<Strip>(std::move(paint));
    for (int i = 0; i < count; ++i) s->slots.push_back(std::make_unique<Strip::Slot>());
    m_strips[strip] = std::move(s);
}

void Atlas::add_derived_strip(const std::string& strip, const std::string& source, FrameDeriver derive) {
    auto it = m_strips.find(source);
    if (it == m_strips.end()) return;
    std::shared_ptr<Strip> from = it->second;
    add_painted_strip(strip, static_cast<int>(from->slots.size()), [from, derive = std::move(derive)](int i) {
        ImagePtr src = from->get(i);
        return src ? derive(*src) : nullptr;
    });
}

bool Atlas::has_strip(const std::string& strip) const { return m_strips.count(strip) != 0; }

int Atlas::frame_count(const std::string& strip) const {
    auto it = m_strips.find(strip);
    return it == m_strips.end() ? 0 : static_cast<int>(it->second->slots.size());
}

ImagePtr Atlas::frame(const std::string& strip, int index) const {
    auto it = m_strips.find(strip);
    if (it == m_strips.end() || index < 0 || index >= static_cast<int>(it->second->slots.size())) return nullptr;
    return it->second->get(index);
}

std::vector<std::string> Atlas::strip_names() const {
    std::vector<std::string> names;
    for (auto& [k, v] : m_strips) names.push_back(k);
    return names;
}

std::vector<std::function<void()>> Atlas::paint_jobs() const {
    std::vector<std::function<void()>> jobs;
    for (auto& [name, strip] : m_strips)
        for (std::size_t i = 0; i < strip->slots.size(); ++i)
            if (!strip->slots[i]->painted) jobs.push_back([s = strip, i] { s->get(static_cast<int>(i)); });
    return jobs;
}

int Atlas::painted_count() const {
    int n = 0;
    for (auto& [name, strip] : m_strips)
        for (auto& slot : strip->slots) n += slot->painted ? 1 : 0;
    return n;
}

}  // namespace engine
