/*
 * Tweens the scale, rotation and position of interface objects, with coroutines spacing out the
 * repeated motions. The wobble and the hint pulse loop on one shared timer, so turns spent by one
 * shorten the other. The revive pulse ignores that timer and goes on by starting itself again. The
 * coroutines take Refs and test them again after each wait, since a target may be destroyed
 * meanwhile.
 */
#include "game/ui/AnimUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace leverleap {

using namespace engine;

void AnimUI::Start() {
    instance = this;
}

void AnimUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

Routine AnimUI::ShakeUIWatchVideo(Ref<Transform> obj) {
    // At a steady 60 frames a second the timer reads about 0.067 after four turns, still under
    // 0.07, so a fifth follows: about 3 s in all.
    while (timer < 0.07f) {
        timer += Time::deltaTime;
        if (Transform* t = obj.get())
            tween::Rotate(*t, {0, 0, 5}, 0.1f).SetEase(tween::Ease::InCirc).OnComplete([obj] {
                if (Transform* again = obj.get()) tween::Rotate(*again, {0, 0, -5}, 0.1f);
            });
        co_await WaitForSeconds(0.6f);
    }
    if (Transform* t = obj.get()) t->SetLocalRotation(Quaternion::identity());
}

Routine AnimUI::AnimBtnHint(Ref<Transform> obj) {
    while (timer < 0.2f) {
        timer += Time::deltaTime;
        if (Transform* t = obj.get())
            tween::Scale(*t, 1.1f, 0.2f).OnComplete([obj] {
                if (Transform* again = obj.get()) tween::Scale(*again, 1.0f, 0.2f);
            });
        co_await WaitForSeconds(0.6f);
    }
    if (Transform* t = obj.get()) t->SetLocalRotation(Quaternion::identity());
}

Routine AnimUI::AnimReviveButton(Ref<Transform> revButt, Ref<Transform> bigGlow) {
    co_await WaitForSeconds(0.01f);
    if (!revButt || !bigGlow) co_return;
    // The resting scales, read anew each cycle, so the second pair of tweens has to end on them.
    const Vec3 s1 = revButt->localScale();
    const Vec3 s2 = bigGlow->localScale();
    tween::Scale(*revButt, s1 * 1.1f, 0.75f);
    tween::Scale(*bigGlow, s2 * 1.1f, 0.75f);
    co_await WaitForSeconds(0.75f);
    if (!revButt || !bigGlow) co_return;
    tween::Scale(*revButt, s1, 0.75f);
    tween::Scale(*bigGlow, s2, 0.75f);
    co_await WaitForSeconds(0.75f);
    if (!revButt || !bigGlow) co_return;
    // A routine of this component, so the pulse outlives the caller's routines.
    StartRoutine(AnimReviveButton(revButt, bigGlow));
}

void AnimUI::OpenPanel(Transform& obj) {
    // A tween still running on obj would pull against this one.
    tween::Kill(obj);
    tween::Scale(obj, Vec3::one(), 0.5f);
}

void AnimUI::ShowLevel() {
    Transform* t = txtLevel.get();
    if (!t) return;
    // A caption on a canvas travels the screen distance 3.5 world units span.
    float rise = 3.5f;
    // With 100 pixels per unit and a scale factor of 2 the rise becomes 3.5 * 100 / 2 = 175;
    // without a camera or canvas it stays 3.5.
    if (t->gameObject().GetComponent<RectTransform>())
        if (Camera* camera = Camera::main())
            if (Canvas* canvas = Canvas::Of(t->gameObject()))
                rise *= camera->pixelsPerUnit() / canvas->scaleFactor();
    tween::MoveY(*t, t->position().y + rise, 1).SetEase(tween::Ease::InBack);
}

}  // namespace leverleap
