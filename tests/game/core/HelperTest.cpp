// The shared utilities: list shuffling, the look-at turn, and single instances.

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/Helper.h"
#include "game/core/Singleton.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

TEST(Shuffle, GivesAPermutationAndCanPutAnyValueFirst) {
    // A fixed seed makes the 200 rounds repeat exactly, so the check on first values cannot pass
    // on one run and fail on the next.
    engine::Random::InitState(11);
    std::set<int> firsts;
    for (int round = 0; round < 200; ++round) {
        std::vector<int> list{0, 1, 2, 3, 4};
        Helper::IListExtensions::Shuffle(list);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        // Sorting a copy and comparing it with the full list shows that no value was lost or
        // doubled, whatever order the shuffle gave.
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
        firsts.insert(list[0]);
    }
    // The set holds each distinct first value once, so a size of 5 means that every value led at
    // least one round. A shuffle that never moved the first element would leave a size of 1.
    EXPECT_EQ(firsts.size(), 5u);

    std::vector<int> empty, one{9};
    Helper::IListExtensions::Shuffle(empty);
    Helper::IListExtensions::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(Shuffle, TheSameSeedShufflesTheSameWay) {
    auto shuffled = [](uint64_t seed) {
        // Seeding inside the lambda makes each call start from the same state, so the second
        // result does not depend on what the first one drew.
        engine::Random::InitState(seed);
        std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
        Helper::IListExtensions::Shuffle(list);
        return list;
    };
    EXPECT_EQ(shuffled(5), shuffled(5));
}

class LookAtTest : public HeadlessTest {};

TEST_F(LookAtTest, TurnsFullyAtTheDefaultSpeedAndPartlyWhenSlow) {
    auto& arrow = Make("arrow").transform();
    // The frame time is set by hand because the turn is the product of frame time and speed. At
    // speed 50 that is 0.01 x 50 = 0.5, so the arrow goes from 90 to 90 + 0.5 x (180 - 90) = 135.
    engine::Time::deltaTime = 0.01f;
    Helper::LookAtToDirection({1, 0}, arrow);  // 0.01 x 500 is past 1: all the way
    EXPECT_NEAR(arrow.eulerAngles().z, 90, 1e-3);
    Helper::LookAtToDirection({0, 1}, arrow, 50);  // half way from 90 to 180
    EXPECT_NEAR(arrow.eulerAngles().z, 135, 1e-2);
}

struct Manager : Singleton<Manager> {};

class SingletonTest : public HeadlessTest {};

TEST_F(SingletonTest, FindsMakesAndKeepsOne) {
    Manager& made = Manager::Intance();
    EXPECT_EQ(made.gameObject().name, "Manager");
    EXPECT_EQ(&Manager::Intance(), &made);

    // The Ref turns false once its object is destroyed, which lets the test ask about the object
    // after the frame that removes it.
    engine::Ref<engine::GameObject> second(Make("Second"));
    second->AddComponent<Manager>();
    Step();
    EXPECT_FALSE(second) << "a second instance removes its own object";
    EXPECT_EQ(&Manager::Intance(), &made);
}

TEST_F(SingletonTest, ALoadKeepsAnInstanceThatAskedToStay) {
    engine::SceneManager::RegisterBuilder("Next", [](engine::Scene&) {});
    auto& parent = Make("Parent");
    auto& holder = Make("Holder", &parent.transform());
    Manager* manager = nullptr;
    {
        // The batch holds back the component's waking until this scope closes, so dontDestroy is
        // already set when the manager wakes. The checks on the parent and the load come after the
        // scope for that reason.
        engine::AwakeBatch batch;
        manager = &holder.AddComponent<Manager>();
        manager->dontDestroy = true;
    }
    engine::Ref<Manager> ref(manager);
    EXPECT_EQ(holder.transform().parent(), nullptr);
    engine::SceneManager::LoadScene("Next");
    Step();
    EXPECT_TRUE(ref);
    EXPECT_EQ(&Manager::Intance(), manager);
}

}  // namespace
}  // namespace leverleap::testing
