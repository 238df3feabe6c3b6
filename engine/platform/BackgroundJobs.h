#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

// Runs a list of independent jobs, in order, on a few worker threads, so work that can
// be done ahead (pictures, sounds) never holds up the main thread. Destroying it stops
// the workers after the jobs they are running and waits for them.
class BackgroundJobs {
public:
    BackgroundJobs(std::vector<std::function<void()>> jobs, int threads);
    ~BackgroundJobs();
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    // Blocks until every job has run.
    void wait();
    bool done() const;

    // Where there are no threads (the browser) the jobs run here instead, a slice at a time,
    // for about `seconds` of every frame; elsewhere this does nothing.
    static void run_queued(double seconds);

private:
    void work();

    std::vector<std::function<void()>> m_jobs;
    std::atomic<std::size_t> m_next{0};
    std::atomic<std::size_t> m_finished{0};
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

}  // namespace engine
