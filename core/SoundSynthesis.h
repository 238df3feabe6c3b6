#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "art/sound/SoundLevels.h"
#include "art/sound/SoundSet.h"
#include "engine/platform/BackgroundJobs.h"

namespace game {

// Synthesises sounds on a worker thread, `first` before the rest, so start-up waits for
// none of them. A sound asked for before the worker reached it is made at once on the
// asking thread (or waited for, if the worker is making it): never missing, never twice at
// once. A sound released is made again, the same, when next asked for, or on a worker
// when asked for ahead (make_soon), so the asking frame does not wait.
class SoundSynthesis {
public:
    SoundSynthesis(std::vector<SoundRecipe> recipes, const std::string& first);
    ~SoundSynthesis();

    std::size_t size() const { return m_recipes.size(); }
    const SoundRecipe& recipe(std::size_t i) const { return m_recipes[i]; }
    bool ready(std::size_t i) const { return m_slots[i]->made; }
    // The sound, made now if need be.
    const engine::Sound& get(std::size_t i);
    // Lets the samples go once the backend holds its own copy.
    void release(std::size_t i);
    // Has a sound not yet made (a released one) made on a worker; ready() tells when.
    void make_soon(std::size_t i);

private:
    struct Slot {
        std::mutex mutex;
        std::atomic<bool> made{false};
        bool made_once = false;  // the worker makes each sound once at most
        std::atomic<bool> asked{false};  // a make_soon job is on its way
        engine::Sound sound;
    };
    void make_ahead(std::size_t i);
    void make_again(std::size_t i);

    std::vector<SoundRecipe> m_recipes;
    std::vector<std::unique_ptr<Slot>> m_slots;
    std::unique_ptr<engine::BackgroundJobs> m_worker;  // last: stops before the slots go
    std::vector<std::unique_ptr<engine::BackgroundJobs>> m_remakes;  // one job each, rare
};

}  // namespace game
