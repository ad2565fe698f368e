// The random box: what it may give, what it costs, and the reveal that follows.

#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/game/heroes/HeroesFixture.h"

namespace leverleap::testing {
namespace {

// Opens the random box through the screen's own click handler and checks the gems, the ownership,
// the event log and the reveal. A press either draws a hero the player lacks and takes 300 gems,
// or shows a message and leaves the balance alone. The draw is read from the screen's rand, a
// zero-based position, so the tests add 1 to get the hero id: position 7 is hero 8. After a draw
// the reveal runs on the clock until the claim closes it.
class RandomBox : public HeroesTest {};

TEST_F(RandomBox, GivesOnlyBoxHeroesNotOwnedUntilEmptyThenSpendsNothing) {
    Open();
    store().SetIsMine(2, 1);  // already owned: never drawn
    store().SetGem(100000);
    std::set<int> won;
    // Three rounds use up the box, since heroes 1, 8 and 21 are the ones it may give here. At 300
    // gems each the balance goes from 100000 to 99100, so the refusal that follows cannot be for
    // lack of gems.
    for (int round = 0; round < 3; ++round) {
        const int before = store().GetDiamond();
        screen().OpenRandomButtonClick();
        const int hero = screen().rand + 1;
        EXPECT_TRUE(hero == 1 || hero == 8 || hero == 21) << "hero " << hero;
        // insert returns false in second when the id is already in the set, which is how a repeat
        // is caught.
        EXPECT_TRUE(won.insert(hero).second) << "hero " << hero << " won twice";
        EXPECT_EQ(store().GetIsMine(hero), 1);
        EXPECT_EQ(store().GetDiamond(), before - 300);
        screen().CloseCongratulationRandom();
    }
    // Every box hero is owned now: the box says so and keeps the gems, however many.
    const int balance = store().GetDiamond();
    const int collected = store().GetCollectedCharacter();
    screen().OpenRandomButtonClick();
    EXPECT_TRUE(Shown(screen().txtNotRandom));
    EXPECT_FALSE(Shown(screen().panelRandomSuccess));
    EXPECT_EQ(store().GetDiamond(), balance);
    EXPECT_EQ(store().GetCollectedCharacter(), collected);
    EXPECT_EQ(screen().diamondText->text, std::to_string(balance));
    StepSeconds(3.1);
    EXPECT_FALSE(Shown(screen().txtNotRandom)) << "the message fades out in 3 s";
}

TEST_F(RandomBox, ExactlyItsPriceLeavesZeroAndReportsTheHeroId) {
    Open();
    // The lowest balance that pays. The next test starts one gem lower, at 299, and is refused.
    store().SetGem(300);
    screen().OpenRandomButtonClick();
    const int hero = screen().rand + 1;
    EXPECT_EQ(store().GetDiamond(), 0);
    EXPECT_EQ(screen().diamondText->text, "0");
    EXPECT_EQ(store().GetCollectedCharacter(), 1);
    EXPECT_EQ(store().GetDailyQuestHeroValue(), 1);
    auto opened = Events("open_random_character");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["params"]["character_id"], hero) << "the hero id, not its position";
    EXPECT_TRUE(DotLit()) << "a new hero lights the dot";
    EXPECT_TRUE(Shown(Card(hero).imgNew));
}

TEST_F(RandomBox, TooFewGemsOffersVideosOnlyWhileTheyRemain) {
    Open();
    store().SetGem(299);
    screen().OpenRandomButtonClick();
    EXPECT_TRUE(Shown(screen().notEnoughMoney));
    EXPECT_EQ(store().GetDiamond(), 299);
    EXPECT_FALSE(Shown(screen().panelRandomSuccess));

    StepSeconds(3.1);
    // The first message has to be gone, or the check after the second press could pass on the old
    // one.
    ASSERT_FALSE(Shown(screen().notEnoughMoney)) << "faded away";
    store().SetCountViewButtonReward(5);  // the day's gem videos are used up
    screen().OpenRandomButtonClick();
    EXPECT_TRUE(Shown(screen().notEnoughMoney)) << "the player is still told why";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "You can not video"));
    EXPECT_EQ(store().GetDiamond(), 299);
    EXPECT_FALSE(Shown(screen().panelRandomSuccess));
}

TEST_F(RandomBox, TheWonCardIsOwnedAndAPressOnItChargesNothing) {
    Open();
    // A fixed seed makes the draw the same on each run.
    engine::Random::InitState(7);
    store().SetGem(300);
    screen().OpenRandomButtonClick();
    ItemShop& card = Card(screen().rand + 1);
    // The draw spent the 300 gems, so the balance is filled up again; a charge for the won card
    // would then show as less than 1000.
    store().SetGem(1000);
    card.btnBuyDiamond->Press();
    // This goes round the button, so the handler has to refuse an owned hero by itself, whatever
    // has happened to the button's listener.
    card.OnBuyByDiamond();  // even called directly
    EXPECT_EQ(store().GetDiamond(), 1000);
    EXPECT_EQ(store().GetCountCharacterBuy(), 0);
    EXPECT_EQ(store().GetCollectedCharacter(), 1);
    EXPECT_EQ(card.btnBuyDiamond->onClick.listenerCount(), 0);
    EXPECT_TRUE(Shown(card.imgSET));
    // One listener and not two, so a press on Select runs its handler once.
    EXPECT_EQ(SetButton(card).onClick.listenerCount(), 1);
    EXPECT_FALSE(Shown(card.infoDiamond));
    EXPECT_EQ(card.iconPack->color, screen().materHero);
}

TEST_F(RandomBox, TheRevealOpensTheBoxRaisesTheHeroAndEscapeWaitsForTheClaim) {
    Open();
    store().SetGem(300);
    screen().OpenRandomButtonClick();
    const int hero = screen().rand + 1;
    ASSERT_TRUE(Shown(screen().panelRandomSuccess));
    EXPECT_TRUE(Shown(screen().panelGift));
    auto* box = screen()
                    .panelGift->transform()
                    .Find("GiftBox")
                    ->gameObject()
                    .GetComponent<engine::SkeletonGraphic>();
    ASSERT_NE(box, nullptr);
    const auto* opening = box->state().GetCurrent(0);
    ASSERT_NE(opening, nullptr) << "the box opens";
    EXPECT_EQ(opening->animation->name, "gift_box5");
    EXPECT_FALSE(Shown(screen().heroRandomAfterGift));

    // The key stays down for one frame so that the screen sees it, and is let go so that the press
    // after the claim counts as a new one.
    Key(engine::KeyCode::Escape, true);
    Step();
    Key(engine::KeyCode::Escape, false);
    EXPECT_TRUE(Shown(screen().panleShop)) << "Escape does nothing during the reveal";

    // The hero takes the box's place 2 s after the press and his rise lasts 1 s more. The extra
    // 0.05 s carries each check just past the change.
    StepSeconds(2.05);
    EXPECT_FALSE(Shown(screen().panelGift));
    ASSERT_TRUE(Shown(screen().heroRandomAfterGift));
    EXPECT_EQ(screen().imgHeroRandom->skinName(), "Char" + std::to_string(hero));
    EXPECT_EQ(screen().txtNameHeroRandom->text, "Hero " + std::to_string(hero));
    StepSeconds(1.05);
    EXPECT_TRUE(Shown(screen().effectRandom));
    // From his resting place at -860 the hero climbs 900 to reach 40, which is 9 units at 100 to
    // the unit.
    EXPECT_NEAR(screen().heroRandomAfterGift->anchoredPosition().y, 40, 0.5f) << "up 9 units";

    screen().btnClaim->Press();
    EXPECT_FALSE(Shown(screen().panelRandomSuccess));
    // The claim puts him back at -860, so the next reveal can start its climb from the same place.
    EXPECT_FLOAT_EQ(screen().heroRandomAfterGift->anchoredPosition().y, -860);
    StepSeconds(1.6);
    // The belt has brought the won hero under the light, where he cheers.
    ItemShop& card = Card(hero);
    EXPECT_NEAR(ConveyorController::WorldX(card.iconPack->transform()),
                ConveyorController::WorldX(screen().posLight->transform()), 0.01f);
    EXPECT_EQ(card.iconPack->state().GetCurrent(0)->animation->name,
              AnimationName(card.infoPack.nameAnim));

    Key(engine::KeyCode::Escape, true);
    Step();
    Key(engine::KeyCode::Escape, false);
    EXPECT_FALSE(Shown(screen().panleShop)) << "after the claim Escape closes the screen";
}

TEST_F(RandomBox, AClaimBeforeTheBoxOpensLeavesNoRevealPending) {
    Open();
    store().SetGem(300);
    screen().OpenRandomButtonClick();
    screen().CloseCongratulationRandom();
    // This runs past the 2 s at which the hero would have appeared. The check reads activeSelf,
    // the object's own flag, so a hidden parent cannot make it pass.
    StepSeconds(2.5);
    EXPECT_FALSE(screen().heroRandomAfterGift->gameObject().activeSelf());
}

}  // namespace
}  // namespace leverleap::testing
