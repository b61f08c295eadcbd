#pragma once
// Work handed over from other threads and run on the main thread at its next frame update.
// Held by shared pointer so a late callback from another thread never outlives its target.

#include <functional>
#include <mutex>
#include <vector>

namespace app {

class MainThreadQueue {
public:
    void Post(std::function<void()> work) {
        std::lock_guard lock(m_mutex);
        m_work.push_back(std::move(work));
    }

    void RunPending() {
        std::vector<std::function<void()>> work;
        {
            std::lock_guard lock(m_mutex);
            work.swap(m_work);
        }
        for (auto& w : work) w();
    }

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_work;
};

}  // namespace app
