/*
 * Runs a callback once after a delay, or repeatedly with the callback choosing each next wait.
 * DelayCall_Param hands it named values, and reading a name that was not stored throws
 * MissingKeyError.
 */
#include "Lumo/DelayCall.h"

namespace Lumo::DelayRoutine {

void DelayCall_Param::Store(std::string name, std::any value) {
    saved.insert_or_assign(std::move(name), std::move(value));
}

const std::any& DelayCall_Param::vO(std::string_view name) const {
    auto it = saved.find(name);
    if (it == saved.end())
        throw MissingKeyError("DelayCall_Param has no value \"" + std::string(name) + "\"");
    return it->second;
}

namespace {
// isRealtime true waits in game time; false in real time (the historic sense of the flag).
WaitAwaiter WaitFor(double seconds, bool isRealtime) {
    return isRealtime ? Wait(seconds) : WaitRealtime(seconds);
}
}  // namespace

Routine DelayCall::Excute(DelayCall_Param p, float delaytime, DelayCall_Func func, bool isRealtime) {
    // A delay of zero in real time skips the wait altogether; in game time Wait is awaited even
    // then.
    if (isRealtime || delaytime > 0) co_await WaitFor(delaytime, isRealtime);
    func(p);
}

Routine DelayCall::ExcuteLoop(DelayCall_Param p, float startDelay, DelayCall_LoopFunc func, bool isRealtime) {
    co_await Wait(startDelay);
    // Results of 2, 2 and 0 make three calls, as zero or less ends the loop.
    for (float next = func(p); next > 0; next = func(p)) co_await WaitFor(next, isRealtime);
}

}  // namespace Lumo::DelayRoutine
