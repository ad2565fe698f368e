/*
 * Looks a bone up by name, keeps its index, and copies the bone's world position onto this object
 * in Start and after each frame's posing.
 */
#include "game/hero/BoneFollower.h"

#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace leverleap {

using namespace engine;

void BoneFollower::Start() {
    Follow();
}

void BoneFollower::LateUpdate() {
    Follow();
}

void BoneFollower::Follow() {
    SkeletonComponent* figure = skeleton.get();
    if (!figure) return;
    if (m_bone < 0) {
        m_bone = figure->data().FindBone(boneName);
        if (m_bone < 0) {
            Log::Warning("no bone \"" + boneName + "\" to follow");
            skeleton = nullptr;
            return;
        }
    }
    const Vec2 at = figure->BoneWorldPosition(m_bone);
    // The object keeps its own z, since the bone gives only x and y.
    transform().SetPosition({at.x, at.y, transform().position().z});
}

}  // namespace leverleap
