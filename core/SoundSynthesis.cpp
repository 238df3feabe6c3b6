/*
 * Gives each recipe a slot with its own mutex, under which its samples are made, handed out and
 * let go, so two threads never make the same sound at once. One worker goes through all the
 * recipes in order, while make_soon() starts a separate job for a released sound.
 */
#include "core/SoundSynthesis.h"

#include <algorithm>
#include <functional>

namespace game {

SoundSynthesis::SoundSynthesis(std::vector<SoundRecipe> recipes, const std::string& first)
    : m_recipes(std::move(recipes)) {
    for (std::size_t i = 0; i < m_recipes.size(); ++i) m_slots.push_back(std::make_unique<Slot>());
    std::vector<std::size_t> order(m_recipes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Moves the named recipe to the front and keeps the rest in order: A, first, B becomes first,
    // A, B.
    std::stable_partition(order.begin(), order.end(), [&](std::size_t i) { return m_recipes[i].name == first; });
    std::vector<std::function<void()>> jobs;
    for (std::size_t i : order) jobs.push_back([this, i] { make_ahead(i); });
    m_worker = std::make_unique<engine::BackgroundJobs>(std::move(jobs), 1);
}

SoundSynthesis::~SoundSynthesis() {
    // Jobs write into the slots through `this`, so they must end while the slots still exist.
    m_remakes.clear();
    m_worker.reset();
}

const engine::Sound& SoundSynthesis::get(std::size_t i) {
    Slot& s = *m_slots[i];
    std::lock_guard lock(s.mutex);
    if (!s.made) {
        s.sound = make_sound(m_recipes[i]);
        s.made = true;
        s.made_once = true;
    }
    return s.sound;
}

void SoundSynthesis::make_ahead(std::size_t i) {
    Slot& s = *m_slots[i];
    std::lock_guard lock(s.mutex);
    // Tests made_once, not made: a sound already fetched and released has made false, and the
    // worker would fill its slot again for nobody.
    if (s.made_once) return;
    s.sound = make_sound(m_recipes[i]);
    s.made = true;
    s.made_once = true;
}

void SoundSynthesis::make_soon(std::size_t i) {
    Slot& s = *m_slots[i];
    // Takes no lock, so the asking frame cannot wait behind a synthesis. The exchange lets just
    // the first ask start a job.
    if (s.made || s.asked.exchange(true)) return;
    std::erase_if(m_remakes, [](const auto& jobs) { return jobs->done(); });
    std::vector<std::function<void()>> job{[this, i] { make_again(i); }};
    m_remakes.push_back(std::make_unique<engine::BackgroundJobs>(std::move(job), 1));
}

// Under the lock, so a release (which waits for it) always finds the ask answered; one
// released before the job ran (made on the spot meanwhile) is not made for nobody.
void SoundSynthesis::make_again(std::size_t i) {
    Slot& s = *m_slots[i];
    std::lock_guard lock(s.mutex);
    if (s.asked && !s.made) {
        s.sound = make_sound(m_recipes[i]);
        s.made = true;
    }
    s.asked = false;
}

void SoundSynthesis::release(std::size_t i) {
    Slot& s = *m_slots[i];
    std::lock_guard lock(s.mutex);
    s.sound = engine::Sound();
    s.made = false;
    s.made_once = true;
    s.asked = false;
}

}  // namespace game
