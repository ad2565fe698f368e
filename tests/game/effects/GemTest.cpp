// Gems in the level: each pays gemPerCoin x "GEM_FOR_START" once, flies to the counter and
// vanishes, leaving its sparkle behind.

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "game/effects/GemInGame.h"
#include "game/profile/StoredKeys.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;

class GemTest : public GamePlayTest {
protected:
    GemInGame& FirstGem() {
        return *Object("Map/" + LayoutName() + "/Gem0").GetComponent<GemInGame>();
    }
    int CoinSounds() const {
        int n = 0;
        for (const auto& play : engine::Audio::nullDevice()->plays())
            if (play.clip == "coin") ++n;
        return n;
    }
};

struct PayCase {
    int gemForStart;
    int payout;
};

class GemPayTest : public GemTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(GemPayTest, AGemPaysTenTimesTheStartMultiplierOnce) {
    PastTheTutorial();
    SettingsStore::SetInt(keys::GEM_FOR_START, GetParam().gemForStart);
    LoadLevel();
    GemInGame& gem = FirstGem();
    const int before = SettingsStore::GetInt(keys::DIAMOND);
    engine::GameObject& sparkle = *gem.particleGem;
    const engine::Vec3 where = gem.transform().position();

    gem.OnTriggerEnter2D(*player().boxPlayer);
    EXPECT_EQ(SettingsStore::GetInt(keys::DIAMOND), before + GetParam().payout);
    EXPECT_EQ(SettingsStore::GetInt(keys::IN_GAME_GEM), GetParam().payout);
    EXPECT_TRUE(sparkle.activeSelf());
    EXPECT_EQ(sparkle.transform().parent(), nullptr) << "the sparkle stays where it was";
    EXPECT_EQ(CoinSounds(), 1);

    // Still in the hero's way while it flies: a second touch pays nothing more.
    Step(10);
    gem.OnTriggerEnter2D(*player().boxPlayer);
    EXPECT_EQ(SettingsStore::GetInt(keys::DIAMOND), before + GetParam().payout);
    EXPECT_EQ(CoinSounds(), 1);
    for (auto* collider : gem.gameObject().GetComponents<engine::Collider2D>())
        EXPECT_FALSE(collider->IsEnabled()) << "its trigger is off from the first touch";

    StepSeconds(0.6);
    EXPECT_FALSE(gem.gameObject().activeSelf()) << "hidden once it has flown";
    EXPECT_FALSE(engine::GameObject::Find("particleGem")) << "the sparkle is gone";
    EXPECT_NE(gem.transform().position(), where) << "it flew";
}

INSTANTIATE_TEST_SUITE_P(Multipliers, GemPayTest,
                         ::testing::Values(PayCase{1, 10}, PayCase{3, 30}));

TEST_F(GemTest, OnlyTheHeroTakesAGem) {
    PastTheTutorial();
    LoadLevel();
    GemInGame& gem = FirstGem();
    const int before = SettingsStore::GetInt(keys::DIAMOND);
    gem.OnTriggerEnter2D(*foot().GetComponent<engine::Collider2D>());
    EXPECT_EQ(SettingsStore::GetInt(keys::DIAMOND), before);
    EXPECT_FALSE(gem.taken);
}

// A gem taken just before a finisher hides the level's content (the map) still flies all
// the way into the counter.
TEST_F(GemTest, AGemTakenAsTheMapGoesFinishesItsFlight) {
    PastTheTutorial();
    LoadLevel();
    GemInGame& gem = FirstGem();
    engine::Ref<engine::GameObject> flying = gem.gameObject();
    const engine::Vec3 target = gem.FlightTarget();
    gem.OnTriggerEnter2D(*player().boxPlayer);
    Step();
    Object("Map").SetActive(false);  // as the fatal fall's finisher does
    StepSeconds(0.25);
    ASSERT_TRUE(flying);
    EXPECT_TRUE(flying->activeInHierarchy()) << "half-way, still on its way";
    StepSeconds(0.3);
    EXPECT_NEAR(flying->transform().position().x, target.x, 1e-3f) << "it reached the counter";
    EXPECT_NEAR(flying->transform().position().y, target.y - 0.2f, 1e-3f);
    EXPECT_FALSE(flying->activeSelf()) << "and went out there";
}

// The tutorial's first shot of level 1 passes through the three gems laid along it.
TEST_F(GemTest, TheFirstShotOfLevelOneCollectsTheGemsOnItsPath) {
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    const int before = SettingsStore::GetInt(keys::DIAMOND);
    while (runner.seconds() + 1e-9 < 2.0) Step();
    Hold();
    while (runner.seconds() + 1e-9 < 4.5) Step();
    Release();
    StepSeconds(2);
    EXPECT_EQ(game().score, 1);
    EXPECT_EQ(SettingsStore::GetInt(keys::DIAMOND), before + 30);
    EXPECT_EQ(SettingsStore::GetInt(keys::IN_GAME_GEM), 30);
    EXPECT_EQ(CoinSounds(), 3);
    EXPECT_GE(EventCount("ingame_gems"), 1);
}

}  // namespace
}  // namespace leverleap::testing
