/*
 * Hands the engine builder functions under string keys instead of finished skeletons;
 * SkeletonAnimation components name the same keys, as BuildHero does with "hero".
 */
#include "game/scenes/GameContent.h"

#include "engine/anim/SkeletonData.h"
#include "game/audio/GameSounds.h"
#include "game/hero/HeroSkeleton.h"
#include "game/scenes/PropSkeletons.h"

namespace leverleap {

void RegisterGameContent() {
    engine::RegisterSkeletonData("hero", BuildHeroSkeleton);
    engine::RegisterSkeletonData("gift_box", BuildGiftBoxSkeleton);
    engine::RegisterSkeletonData("car", BuildCarSkeleton);
    RegisterGameSounds();
}

}  // namespace leverleap
