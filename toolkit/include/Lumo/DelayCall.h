#pragma once

#include "Lumo/Errors.h"
#include "Lumo/Routine.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Lumo::DelayRoutine {

// A bag of named values handed to a delayed callback. Values keep their exact type: a reader of
// another type fails with InvalidCastError (5 is an int, 0.5 a double, 0.5f a float); a name
// never added fails with MissingKeyError.
class DelayCall_Param {
  public:
    std::map<std::string, std::any, std::less<>> saved;

    static DelayCall_Param Create() { return {}; }
    // Stores or replaces; returns the same bag so calls chain. Text literals are kept as
    // std::string; a std::any is stored as the value it holds (empty stays empty).
    template <class V>
    DelayCall_Param& Add(std::string name, V&& obj) {
        using Stored = std::decay_t<V>;
        if constexpr (std::is_same_v<Stored, std::any>)
            Store(std::move(name), std::forward<V>(obj));
        else if constexpr (std::is_same_v<Stored, const char*> || std::is_same_v<Stored, char*>)
            Store(std::move(name), std::string(obj));
        else
            Store(std::move(name), std::any(std::forward<V>(obj)));
        return *this;
    }

    const std::any& vO(std::string_view name) const;
    int vI(std::string_view name) const { return Read<int>(name); }
    float vF(std::string_view name) const { return Read<float>(name); }
    std::uint8_t vB(std::string_view name) const { return Read<std::uint8_t>(name); }
    bool vb(std::string_view name) const { return Read<bool>(name); }
    std::string vS(std::string_view name) const { return Read<std::string>(name); }
    // The value as T; empty for a stored empty value.
    template <class T>
    std::optional<T> vC(std::string_view name) const {
        const std::any& value = vO(name);
        if (!value.has_value()) return std::nullopt;
        return Cast<T>(value, name);
    }

  private:
    void Store(std::string name, std::any value);
    template <class T>
    T Read(std::string_view name) const {
        return Cast<T>(vO(name), name);
    }
    template <class T>
    static T Cast(const std::any& value, std::string_view name) {
        if (const T* typed = std::any_cast<T>(&value)) return *typed;
        throw InvalidCastError("DelayCall_Param \"" + std::string(name) + "\" holds another type");
    }
};

using DelayCall_Func = std::function<void(DelayCall_Param&)>;
// Returns the seconds until the next call; 0 or less ends the loop.
using DelayCall_LoopFunc = std::function<float(DelayCall_Param&)>;

// Routines that call back later; hand them to a scheduler (Node::StartRoutine, Scene::StartRoutine).
// The isRealtime flag keeps its historic sense: true waits in scaled game time, false (the
// default) in unscaled real time.
struct DelayCall {
    // Calls func(p) once after `delaytime` seconds; with real time and a delay of 0 or less, at
    // once in the step that starts the routine.
    static Routine Excute(DelayCall_Param p, float delaytime, DelayCall_Func func, bool isRealtime = false);
    // Calls func(p) after `startDelay` seconds of game time, then again after each interval it
    // returns, until it returns 0 or less.
    static Routine ExcuteLoop(DelayCall_Param p, float startDelay, DelayCall_LoopFunc func,
                              bool isRealtime = false);
};

}  // namespace Lumo::DelayRoutine

namespace Lumo {
using DelayRoutine::DelayCall;
using DelayRoutine::DelayCall_Func;
using DelayRoutine::DelayCall_LoopFunc;
using DelayRoutine::DelayCall_Param;
}  // namespace Lumo
