#pragma once

#include <chrono>
#include <cstdint>

namespace Lumo {

// A source of real (wall) time in seconds. The scene samples it once per frame.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

// The real clock: a monotonic clock, 0 at construction.
class SteadyClock final : public Clock {
  public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }

  private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// A clock that only moves when told: tests step it frame by frame.
class ManualClock final : public Clock {
  public:
    static constexpr double kFrame = 1.0 / 60.0;
    double Now() const override { return m_now; }
    void Advance(double seconds) { m_now += seconds; }

  private:
    double m_now = 0;
};

// The times of one frame, as the scene computed them.
struct FrameTime {
    double time = 0;           // scaled game time since the scene started
    double deltaTime = 0;      // scaled duration of this frame
    double realTime = 0;       // unscaled real time since the scene started
    double realDeltaTime = 0;  // unscaled duration of this frame
    double timeScale = 1;
    std::uint64_t frameCount = 0;  // 1 in the first frame
};

}  // namespace Lumo
