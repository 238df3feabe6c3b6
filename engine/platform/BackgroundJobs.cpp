/*
 * Workers share one counter of the next job, so jobs start in list order and none runs twice,
 * though they may finish out of order.
 */
#include "engine/platform/BackgroundJobs.h"

#include <algorithm>

namespace engine {

BackgroundJobs::BackgroundJobs(std::vector<std::function<void()>> jobs, int threads) : m_jobs(std::move(jobs)) {
    // At least one worker and no more than there are jobs: 8 threads for 3 jobs become 3.
    const int n = std::clamp(threads, 1, std::max(1, static_cast<int>(m_jobs.size())));
    if (m_jobs.empty()) return;
    for (int i = 0; i < n; ++i) m_threads.emplace_back([this] { work(); });
}

BackgroundJobs::~BackgroundJobs() {
    m_stop = true;
    for (auto& t : m_threads) t.join();
}

void BackgroundJobs::work() {
    while (!m_stop) {
        const std::size_t i = m_next++;
        if (i >= m_jobs.size()) return;
        m_jobs[i]();
        ++m_finished;
    }
}

void BackgroundJobs::wait() {
    for (auto& t : m_threads)
        if (t.joinable()) t.join();
    m_threads.clear();
}

bool BackgroundJobs::done() const { return m_finished.load() >= m_jobs.size(); }

void BackgroundJobs::run_queued(double) {}

}  // namespace engine
