/*
 * Hands slot requests to a worker thread through a one-place mailbox, m_waiting, guarded by
 * m_mutex. Store and Erase fill it, Run empties it and does the file work, and Flush waits until
 * it is empty and the worker idle.
 */
#include "BackgroundSlotWriter.h"

#include "Swtich_SaveData.h"

BackgroundSlotWriter::BackgroundSlotWriter(Swtich_SaveData& slot)
    : m_slot(slot), m_thread([this] { Run(); }) {}

BackgroundSlotWriter::~BackgroundSlotWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void BackgroundSlotWriter::Store(std::vector<std::uint8_t> record) {
    Submit({false, std::move(record)});
}

void BackgroundSlotWriter::Erase() {
    Submit({true, {}});
}

void BackgroundSlotWriter::Submit(Request request) {
    {
        std::lock_guard lock(m_mutex);
        m_waiting = std::move(request);
    }
    m_wake.notify_one();
}

void BackgroundSlotWriter::Flush() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_waiting && !m_busy; });
}

void BackgroundSlotWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_waiting || m_stopping; });
        if (!m_waiting) return;  // stopping with nothing left to do
        Request request = std::move(*m_waiting);
        m_waiting.reset();
        // Set before the lock is released; otherwise Flush would see the emptied mailbox and
        // return while the file is still being written.
        m_busy = true;
        // The file work runs unlocked, so Submit does not wait for the disk.
        lock.unlock();
        CarryOut(request);
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

void BackgroundSlotWriter::CarryOut(Request& request) {
    if (request.erase)
        m_slot.Delete();
    else
        m_slot.Write(request.record);
}
