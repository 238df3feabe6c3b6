/*
 * Stores strips as lists of slots, each holding a picture or waiting for its painter to make one.
 * Strip::get() is the one place that paints: frame(), worker jobs and derived strips go through
 * it, and the slot's mutex makes late callers wait for the first. Only slot contents are locked;
 * the strip map and the slot lists are not, so declare strips before other threads use them.
 */
#include "engine/gfx/Atlas.h"

#include <atomic>

namespace engine {

struct Atlas::Strip {
    struct Slot {
        std::mutex mutex;  // held while painting, so a frame is painted once at a time
        // Atomic because paint_jobs() and painted_count() read it without taking the mutex.
        std::atomic<bool> painted{false};
        bool idle = false;  // nobody held or asked for it since the last release pass
        ImagePtr image;
    };

    FramePainter paint;
    std::vector<std::unique_ptr<Slot>> slots;

    explicit Strip(FramePainter p = {}) : paint(std::move(p)) {}

    void push(ImagePtr image) {
        auto slot = std::make_unique<Slot>();
        slot->image = std::move(image);
        slot->painted = true;
        slots.push_back(std::move(slot));
    }

    ImagePtr get(int index) {
        Slot& s = *slots[static_cast<std::size_t>(index)];
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.painted) {
            if (paint) s.image = paint(index);
            // A painter that returns null still counts as painted and is not asked again. One that
            // throws leaves the flag false, so the next request tries again.
            s.painted = true;
        }
        s.idle = false;
        return s.image;
    }

    // Second chance: a frame only this strip holds is marked on one pass and let go on the
    // next unless someone asked for it in between. Only painted frames can be let go.
    std::size_t release_idle() {
        if (!paint) return 0;
        std::size_t bytes = 0;
        for (auto& slot : slots) {
            // Trying the lock instead of waiting keeps the calling thread from stalling behind a
            // long painting.
            std::unique_lock<std::mutex> lock(slot->mutex, std::try_to_lock);
            if (!lock.owns_lock() || !slot->image) continue;  // a worker is painting it
            // The count can be relied on here: when the slot holds the sole reference, a new one
            // can come only from get(), which needs this mutex.
            if (slot->image.use_count() > 1) {
                slot->idle = false;
            } else if (!slot->idle) {
                slot->idle = true;
            } else {
                bytes += slot->image->pixels().size() * sizeof(Color);
                slot->image.reset();
                slot->painted = false;
                slot->idle = false;
            }
        }
        return bytes;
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
    // Returns before touching the map, so a strip already there under this name stays.
    if (count <= 0) return;
    auto s = std::make_shared<Strip>(std::move(paint));
    for (int i = 0; i < count; ++i) s->slots.push_back(std::make_unique<Strip::Slot>());
    m_strips[strip] = std::move(s);
}

// The painter keeps the source strip itself, not its name, so replacing the source in the map
// later does not affect this strip. The frame count is fixed now. Painting a derived frame holds
// its own slot's mutex while taking the source's; a source exists before what is derived from it,
// so these locks cannot form a circle.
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

// Each job shares ownership of its strip, so it stays valid if the strip is replaced or the atlas
// goes away. A frame painted between listing and running costs nothing more, as get() checks again
// under the lock.
std::vector<std::function<void()>> Atlas::paint_jobs(const StripFilter& wanted) const {
    std::vector<std::function<void()>> jobs;
    for (auto& [name, strip] : m_strips)
        if (!wanted || wanted(name))
            for (std::size_t i = 0; i < strip->slots.size(); ++i)
            if (!strip->slots[i]->painted) jobs.push_back([s = strip, i] { s->get(static_cast<int>(i)); });
    return jobs;
}

std::size_t Atlas::release_idle() const {
    std::size_t bytes = 0;
    for (auto& [name, strip] : m_strips) bytes += strip->release_idle();
    return bytes;
}

int Atlas::painted_count() const {
    int n = 0;
    for (auto& [name, strip] : m_strips)
        for (auto& slot : strip->slots) n += slot->painted ? 1 : 0;
    return n;
}

}  // namespace engine
