/*
 * Animates node properties over time and offers actions that start such animations. OnUpdate moves
 * a progress value between 0 and 1, timePrograss sends it through the curve, and updateValue in
 * the derived tweens applies the result. Direction, progress and the enabled flag together
 * describe a run, which lasts until AtEnd holds for the current direction.
 */
#include "Lumo/Tween.h"

#include "Lumo/CanvasGroup.h"
#include "Lumo/Clock.h"
#include "Lumo/Image.h"
#include "Lumo/Node.h"
#include "Lumo/Routine.h"
#include "Lumo/Scene.h"

namespace Lumo::UI::Tween {

// ---- TweenBase -------------------------------------------------------------------------------

void TweenBase::timePrograss(float value) {
    p_timePrograss = value;
    // Passes the raw progress along with the curve value, because a curve may reach its end value
    // early and only the raw progress tells AtEnd the truth.
    updateValue(animationCurve.Evaluate(value), value);
}

void TweenBase::PlayForward(bool resetPos) {
    // Set before the progress is applied, since updateValue may ask AtEnd: progress 0 is the end
    // of a reverse run but the start of a forward one.
    playDirection = 1;
    if (resetPos) timePrograss(0);
    SetEnabled(true);
}

void TweenBase::PlayReverse(bool resetPos) {
    playDirection = -1;
    if (resetPos) timePrograss(1);
    SetEnabled(true);
}

void TweenBase::updateValue(float, float) {}

namespace {
// Progress is a sum of float steps: 30 steps of 1/30 must end a run exactly at the 30th frame.
constexpr float kEndTolerance = 1e-5f;
}  // namespace

bool TweenBase::AtEnd(float timeProgress) const {
    return (timeProgress >= 1 - kEndTolerance && playDirection > 0) ||
           (timeProgress <= kEndTolerance && playDirection < 0);
}

void TweenBase::OnUpdate(const FrameTime& time) {
    // Guards the division below; the tween switches off without moving or raising event_finish.
    if (playTime <= 0) {
        SetEnabled(false);
        return;
    }
    // A running tween moves on every frame, even while its curve holds the value still.
    if (Scene* scene = GetScene()) scene->RequestFrame();
    const double frame = ignoreTimeScale ? time.realDeltaTime : time.deltaTime;
    // A frame of 0.1 seconds with a playTime of 0.5 moves progress by 0.2, downwards when playing
    // in reverse.
    timePrograss(p_timePrograss + static_cast<float>(frame) * playDirection / playTime);
    if (!AtEnd(p_timePrograss)) return;
    const bool forward = playDirection > 0;
    if (playMode == PlayMode::Loop) {
        // Restarts exactly at the beginning, dropping the overshoot; the tween stays enabled and
        // event_finish is not raised.
        timePrograss(forward ? 0.0f : 1.0f);
        return;
    }
    // Snaps off the overshoot or the small remainder so that the final value is applied exactly.
    timePrograss(forward ? 1.0f : 0.0f);
    event_finish.Raise();
    SetEnabled(false);
}

// ---- the three tweens ------------------------------------------------------------------------

void TweenCanvasGroup::updateValue(float playProgress, float timeProgress) {
    auto* p_target = GetNode()->GetComponent<CanvasGroup>();
    if (!p_target) return;
    p_target->alpha = Lerp(startValue, endValue, Clamp01(playProgress));
    if (AtEnd(timeProgress)) {
        // The final alpha decides: a fade to 0 ends with both flags off, a fade to 1 with both on.
        const bool visible = p_target->alpha >= 0.1f;
        p_target->interactable = visible;
        p_target->blocksRaycasts = visible;
    } else {
        p_target->interactable = true;
        // During the fade, raycasts pass the group by, so its colliders cannot be hit yet.
        p_target->blocksRaycasts = false;
    }
}

void TweenImageColor::updateValue(float playProgress, float) {
    if (auto* p_target = GetNode()->GetComponent<Image>())
        p_target->color = Lerp(startValue, endValue, Clamp01(playProgress));
}

void TweenScale::updateValue(float playProgress, float) {
    // Unlike colour and alpha, the curve value is not clamped before it reaches Lerp.
    GetNode()->SetLocalScale(Lerp(startValue, endValue, playProgress));
}

// ---- play actions ------------------------------------------------------------------------------

void TweenPlayActionBase::DoAction() {
    std::vector<TweenBase*> tweens;
    // An explicit target takes precedence over the tweens found from this node.
    if (TweenBase* t = target.Get())
        tweens.push_back(t);
    else
        tweens = GetNode()->GetComponentsInChildren<TweenBase>();
    for (TweenBase* tween : tweens) {
        switch (playMode) {
            case PlayMode::Play:
                tween->Play();
                break;
            case PlayMode::PlayForward:
                tween->PlayForward(resetPlayPos);
                break;
            case PlayMode::PlayReverse:
                tween->PlayReverse(resetPlayPos);
                break;
            case PlayMode::Pause:
                tween->Pause();
                break;
        }
    }
}

void Lumo_ActiveTweenAction::Play(PlayMode mode) {
    if (mode == PlayMode::None) return;
    const bool forward = mode == PlayMode::PlayForword || mode == PlayMode::SkipBegin;
    // The skip modes still go through a play call, which sets the direction, before pausing.
    const bool stop = mode == PlayMode::SkipBegin || mode == PlayMode::SkipEnd;
    for (const auto& ref : tweeners) {
        TweenBase* tween = ref.Get();
        if (!tween) continue;
        if (isForcePlay) forward ? tween->GotoFirst() : tween->GotoLast();
        // Passing false keeps the current progress, so an interrupted tween turns round where it
        // stands unless isForcePlay moved it first.
        forward ? tween->PlayForward(false) : tween->PlayReverse(false);
        if (stop) tween->Pause();
    }
}

namespace {
// Runs `act` on the action's node after `delay` seconds of scaled time, unless the action is gone.
Routine AfterDelay(Ref<Lumo_ActiveTweenAction> action, float delay, void (*act)(Node*)) {
    co_await Wait(delay);
    // The reference is resolved only after the wait, because the action may be destroyed in the
    // meantime.
    if (Lumo_ActiveTweenAction* alive = action.Get()) act(alive->GetNode());
}
}  // namespace

// A delay of zero or less starts no routine. Both delays may run side by side.
void Lumo_ActiveTweenAction::OnStart() {
    Scene* scene = GetScene();
    if (scene && deactivateDelay > 0)
        scene->StartRoutine(AfterDelay(this, deactivateDelay, [](Node* n) { n->SetActive(false); }));
    if (scene && destroyDelay > 0)
        scene->StartRoutine(AfterDelay(this, destroyDelay, [](Node* n) { n->Destroy(); }));
    Play(isPlayStart);
}

}  // namespace Lumo::UI::Tween
