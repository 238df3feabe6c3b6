/*
 * Gives BackgroundJobs a single-threaded form: a constructor enters its non-empty list in one
 * shared queue, run_queued spends a time budget on the front list, and wait() runs what is left of
 * a list at once in the caller.
 */
#include "engine/platform/BackgroundJobs.h"

#include <algorithm>
#include <chrono>

namespace engine {

// The browser has no threads: every job list waits here and the window loop runs them
// between frames, in order, as time allows.
namespace {

std::vector<BackgroundJobs*>& queued() {
    static std::vector<BackgroundJobs*> lists;
    return lists;
}

}  // namespace

BackgroundJobs::BackgroundJobs(std::vector<std::function<void()>> jobs, int) : m_jobs(std::move(jobs)) {
    if (!m_jobs.empty()) queued().push_back(this);
}

// The queue holds bare pointers, so a list must leave it before it dies.
BackgroundJobs::~BackgroundJobs() {
    m_stop = true;
    auto& lists = queued();
    lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

void BackgroundJobs::work() {
    const std::size_t i = m_next++;
    if (i >= m_jobs.size()) return;
    m_jobs[i]();
    ++m_finished;
}

void BackgroundJobs::wait() {
    while (!m_stop && m_next < m_jobs.size()) work();
}

bool BackgroundJobs::done() const { return m_finished.load() >= m_jobs.size(); }

void BackgroundJobs::run_queued(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto& lists = queued();
    // The clock is read between jobs only, so one long job can overrun the budget.
    while (!lists.empty() && Clock::now() < until) {
        BackgroundJobs* first = lists.front();
        first->work();
        // A list drained by wait() is still queued: work() finds nothing to run and it is dropped
        // here.
        if (first->m_next >= first->m_jobs.size()) lists.erase(lists.begin());
    }
}

}  // namespace engine
