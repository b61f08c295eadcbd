#pragma once

#include "Lumo/Component.h"
#include "Lumo/Curve.h"
#include "Lumo/Math.h"
#include "Lumo/Ref.h"
#include "Lumo/Signal.h"

#include <vector>

namespace Lumo::UI::Tween {

// A self-driving animation: every frame while enabled it moves its time progress from 0 to 1
// (or back), eases it through `animationCurve` and hands both to updateValue.
class TweenBase : public ComponentOf<TweenBase> {
  public:
    enum class PlayMode { None = 0, Once = 1, Loop = 2 };

    PlayMode playMode = PlayMode::Once;
    bool ignoreTimeScale = true;
    float playTime = 1;
    Curve animationCurve = Curve::Linear();
    Signal<> event_finish;
    float playDirection = 1;

    float timePrograss() const { return p_timePrograss; }
    // Stores the progress and applies the curve's value at it.
    void timePrograss(float value);

    void PlayForward(bool resetPos);
    void PlayReverse(bool resetPos);
    void Play() { SetEnabled(true); }
    void Pause() { SetEnabled(false); }
    void GotoFirst() { timePrograss(0); }
    void GotoLast() { timePrograss(1); }

    // Applies the eased progress; the base does nothing.
    virtual void updateValue(float playProgress, float timeProgress);

  protected:
    void OnUpdate(const FrameTime& time) override;
    // At an end of a run: progress 1 going forward or 0 going backward.
    bool AtEnd(float timeProgress) const;

    float p_timePrograss = 0;
};

// Fades the CanvasGroup on its own node.
class TweenCanvasGroup : public ComponentOf<TweenCanvasGroup, TweenBase> {
  public:
    float startValue = 0;
    float endValue = 1;
    void updateValue(float playProgress, float timeProgress) override;
};

// Tints the Image on its own node.
class TweenImageColor : public ComponentOf<TweenImageColor, TweenBase> {
  public:
    Color startValue = Color::White();
    Color endValue = Color::White();
    void updateValue(float playProgress, float timeProgress) override;
};

// Scales its own node; the progress is not clamped, so an overshooting curve overshoots.
class TweenScale : public ComponentOf<TweenScale, TweenBase> {
  public:
    Vec3 startValue = Vec3::One();
    Vec3 endValue = Vec3::One();
    void updateValue(float playProgress, float timeProgress) override;
};

// Starts or stops tweens of this family: `target`, or without one every TweenBase on its node
// and its active descendants.
class TweenPlayActionBase : public ComponentOf<TweenPlayActionBase> {
  public:
    enum class PlayMode { Play = 0, PlayForward = 1, PlayReverse = 2, Pause = 3 };

    Ref<TweenBase> target;
    PlayMode playMode = PlayMode::Play;
    bool resetPlayPos = true;

    void DoAction();
};

// Runs DoAction whenever its node becomes active.
class TweenPlayActionIfActive : public ComponentOf<TweenPlayActionIfActive, TweenPlayActionBase> {
  protected:
    void OnBecameActive() override { DoAction(); }
};

// Runs DoAction whenever its node becomes inactive.
class TweenPlayActionIfDeactive : public ComponentOf<TweenPlayActionIfDeactive, TweenPlayActionBase> {
  protected:
    void OnBecameInactive() override { DoAction(); }
};

// Runs DoAction once, when its node starts.
class TweenPlayActionIfStart : public ComponentOf<TweenPlayActionIfStart, TweenPlayActionBase> {
  protected:
    void OnStart() override { DoAction(); }
};

// Drives a list of tweens on activation, deactivation and start, and can hide or destroy its
// node a given time after start.
class Lumo_ActiveTweenAction : public ComponentOf<Lumo_ActiveTweenAction> {
  public:
    enum class PlayMode { None = 0, PlayForword = 1, PlayBack = 2, SkipBegin = 3, SkipEnd = 4 };

    std::vector<Ref<TweenBase>> tweeners;
    bool isForcePlay = false;
    PlayMode isPlayStart = PlayMode::None;
    PlayMode isPlayEnable = PlayMode::None;
    PlayMode isPlayDisable = PlayMode::None;
    float deactivateDelay = 0;  // seconds of scaled time after start; 0 or less: never
    float destroyDelay = 0;     // the same for destroying the node

    void Play(PlayMode mode);

  protected:
    void OnBecameActive() override { Play(isPlayEnable); }
    void OnBecameInactive() override { Play(isPlayDisable); }
    void OnStart() override;
};

}  // namespace Lumo::UI::Tween

namespace Lumo {
using UI::Tween::TweenBase;
using UI::Tween::TweenCanvasGroup;
using UI::Tween::TweenImageColor;
using UI::Tween::TweenScale;
}  // namespace Lumo
