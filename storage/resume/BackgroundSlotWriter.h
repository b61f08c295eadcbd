#pragma once
// Writes and deletes one save slot on a thread of its own, so that the main thread only hands
// the bytes over. Only the latest request matters: one that arrives while another waits replaces
// it. The slot's file always holds a whole record or none (the slot's atomic write).

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class Swtich_SaveData;

class BackgroundSlotWriter {
  public:
    explicit BackgroundSlotWriter(Swtich_SaveData& slot);
    // Carries out the request still waiting, then stops.
    ~BackgroundSlotWriter();
    BackgroundSlotWriter(const BackgroundSlotWriter&) = delete;
    BackgroundSlotWriter& operator=(const BackgroundSlotWriter&) = delete;

    // The slot is to hold `record` (a record's bytes, its digest still to be put in).
    void Store(std::vector<std::uint8_t> record);
    // The slot is to hold nothing.
    void Erase();
    // Returns once every request made so far has been carried out.
    void Flush();

  private:
    struct Request {
        bool erase = false;
        std::vector<std::uint8_t> record;
    };

    void Submit(Request request);
    void Run();
    void CarryOut(Request& request);

    Swtich_SaveData& m_slot;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<Request> m_waiting;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;  // last: started once the rest exists
};
