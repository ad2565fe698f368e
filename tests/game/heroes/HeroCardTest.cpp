// The hero cards: buying with gems and with videos, the owned look, choosing a hero.

#include "engine/core/Time.h"
#include "tests/game/heroes/HeroesFixture.h"

namespace leverleap::testing {
namespace {

// Hero cards are pressed here as a player would press them, and the results are read from the
// store, the card's marks and the notification dot. Gem cards charge at once, while video cards
// count finished videos until the price is reached. Either way the hero becomes owned, and the
// card changes from its buy button to a set button that selects the hero. Some tests also call the
// handlers directly, to show that they hold their rules without the button's help.
class HeroCard : public HeroesTest {};

TEST_F(HeroCard, AGemCardWithExactlyItsPriceBuysOnceAndASecondPressChargesNothing) {
    Open();
    ItemShop& card = Card(4);
    ASSERT_TRUE(Shown(card.infoDiamond));
    EXPECT_EQ(card.txtPrice->text, "◆ 500");
    EXPECT_EQ(card.iconPack->color, card.mater);
    // Exactly the price, so the purchase must accept a balance equal to it and leave 0.
    store().SetGem(500);
    card.btnBuyDiamond->Press();
    EXPECT_EQ(store().GetDiamond(), 0);
    EXPECT_EQ(store().GetIsMine(4), 1);
    EXPECT_EQ(store().GetCountCharacterBuy(), 1);
    EXPECT_EQ(store().GetCollectedCharacter(), 1);
    EXPECT_EQ(store().GetDailyQuestHeroValue(), 1);
    EXPECT_EQ(screen().diamondText->text, "0");
    EXPECT_TRUE(Shown(card.imgSET));
    EXPECT_TRUE(Shown(card.imgNew));
    EXPECT_FALSE(Shown(card.imgUsing));
    EXPECT_EQ(card.iconPack->color, card.materWhite);
    EXPECT_TRUE(DotLit());

    // The balance is filled up again so that a second charge would be affordable and would show.
    // The press tries the button, and the direct call tries the handler's own check for an owned
    // hero.
    store().SetGem(500);
    card.btnBuyDiamond->Press();
    card.OnBuyByDiamond();
    EXPECT_EQ(store().GetDiamond(), 500);
    EXPECT_EQ(store().GetCountCharacterBuy(), 1);
    EXPECT_EQ(store().GetCollectedCharacter(), 1);
    EXPECT_EQ(store().GetDailyQuestHeroValue(), 1);
}

TEST_F(HeroCard, RefusedPurchasesSpendNothing) {
    Open();
    ItemShop& card = Card(4);
    // One gem short of the price of 500.
    store().SetGem(499);
    card.btnBuyDiamond->Press();
    EXPECT_TRUE(Shown(screen().notEnoughMoney));
    EXPECT_EQ(store().GetDiamond(), 499);
    EXPECT_EQ(store().GetIsMine(4), 0);

    store().SetGem(5000);
    // The fixture sets maxcharacterBuyOnDay to 10, and 5000 gems are plenty, so only the limit can
    // refuse this purchase.
    store().SetCountCharacterBuy(10);  // the limit of heroes from cards
    card.btnBuyDiamond->Press();
    EXPECT_TRUE(Shown(screen().panleMassageFail));
    EXPECT_TRUE(screen().noMoreHeroes->activeSelf());
    EXPECT_FALSE(screen().noMoreVideos->activeSelf());
    Card(3).btnBuyVideo->Press();
    EXPECT_EQ(ads->shows, 0) << "no video toward a hero past the limit";
    EXPECT_EQ(store().GetDiamond(), 5000);
    EXPECT_EQ(store().GetIsMine(4), 0);
}

TEST_F(HeroCard, AVideoCardAtPriceThreeCountsDownThenOwnsTheHero) {
    Open();
    ItemShop& card = Card(3);
    ASSERT_TRUE(Shown(card.infoVideo));
    // The count says what it counts, with the word's number agreeing.
    EXPECT_EQ(card.countView->text, "▶ 3 videos left");
    // The label shows the price less the videos watched: 3 - 1 = 2 after the first. Ownership must
    // come with the third video and not before, which the check at the top of the loop holds to.
    const char* after[] = {"▶ 2 videos left", "▶ 1 video left", "▶ 0 videos left"};
    for (int video = 0; video < 3; ++video) {
        EXPECT_EQ(store().GetIsMine(3), 0) << "before video " << video + 1;
        card.btnBuyVideo->Press();
        ASSERT_EQ(ads->shows, video + 1);
        // Game time stands still while the video is open and runs again once it has closed.
        EXPECT_EQ(engine::Time::timeScale, 0.0f);
        ads->Finish();
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        EXPECT_EQ(card.countView->text, after[video]);
    }
    EXPECT_EQ(store().GetIsMine(3), 1);
    EXPECT_EQ(store().GetCountViewAdsToBuyCharacter(3), 3);
    EXPECT_FALSE(Shown(card.btnBuyVideo));
    EXPECT_FALSE(card.btnBuyVideo->interactable);
    EXPECT_EQ(Events("watch_rewarded_ads").size(), 3u);
    // For a hero video the "gems" parameter carries the card's price in videos, not an amount of
    // gems.
    EXPECT_EQ(Events("watch_rewarded_ads")[0]["params"]["gems"], 3) << "the hero's price";

    // The button is hidden and disabled by now, so the handler is called directly to test its own
    // check.
    card.OnBuyByAds();
    EXPECT_EQ(ads->shows, 3) << "an owned hero asks for no more videos";
}

TEST_F(HeroCard, AVideoClosedEarlyOrNotLoadedCountsNothing) {
    Open();
    ItemShop& card = Card(3);
    card.btnBuyVideo->Press();
    // Closed without a Rewarded event before it means that the player left early, so the count
    // stays at 0.
    ads->Emit(engine::AdEvent::Closed);
    EXPECT_EQ(store().GetCountViewAdsToBuyCharacter(3), 0);
    // A closed video's request is over; the next press is a request of its own.
    card.btnBuyVideo->Press();
    ads->Emit(engine::AdEvent::FailedToLoad);
    auto reports = Events("watch_rewarded_ads");
    // Only the failed load is reported; the video closed early leaves no event.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["params"]["has_video"], "False");
}

TEST_F(HeroCard, ChoosingAHeroSelectsItAndClearsItsNewMarkForGood) {
    Open();
    // A value of 1 means the hero has been chosen once, so it is no longer new. Without this line
    // starter 5 would keep the dot lit to the end of the test.
    store().SetNewCharacter(5, 1);  // the starter has been chosen before
    store().SetGem(1000);
    Card(9).btnBuyDiamond->Press();
    Card(10).btnBuyDiamond->Press();
    EXPECT_TRUE(Shown(Card(9).imgNew));
    EXPECT_TRUE(Shown(Card(20).imgUsing)) << "hero 20 is selected at first";

    // One choice has to update the chosen card, the card that was in use and the dot.
    SetButton(Card(9)).Press();
    EXPECT_EQ(store().GetCharacterChoiced(), 9);
    EXPECT_EQ(store().GetNewCharacter(9), 1);
    EXPECT_FALSE(Shown(Card(9).imgNew));
    EXPECT_FALSE(Shown(Card(9).imgSET));
    EXPECT_TRUE(Shown(Card(9).imgUsing));
    EXPECT_TRUE(Shown(Card(20).imgSET)) << "the other owned cards get their set button back";
    EXPECT_FALSE(Shown(Card(20).imgUsing));
    EXPECT_TRUE(DotLit()) << "hero 10 has not been chosen yet";

    SetButton(Card(10)).Press();
    EXPECT_FALSE(DotLit());
    EXPECT_TRUE(Shown(Card(9).imgSET));

    // Building the cards again shows that the marks come from the store and not from the old
    // cards.
    shop().Init();  // the home scene again
    Step();
    EXPECT_FALSE(Shown(Card(9).imgNew));
    EXPECT_TRUE(Shown(Card(10).imgUsing));
}

TEST_F(HeroCard, ReArmingAnOwnedCardLeavesOneChooseActionAndNoBuyAction) {
    Open();
    ItemShop& card = Card(7);  // a calendar hero, granted by the daily reward
    EXPECT_TRUE(Shown(card.infoDaily));
    // Ownership is written straight to the store, so the card learns of it only when Init runs
    // again.
    store().SetIsMine(7, 1);
    for (int i = 0; i < 3; ++i) card.Init(card.infoPack);
    // Init must replace the card's actions instead of adding to them; otherwise three calls would
    // leave several listeners and one press would choose several times.
    EXPECT_EQ(SetButton(card).onClick.listenerCount(), 1);
    EXPECT_EQ(card.btnBuyDiamond->onClick.listenerCount(), 0);
    EXPECT_EQ(card.btnBuyVideo->onClick.listenerCount(), 0);
    EXPECT_TRUE(Shown(card.imgSET));
    EXPECT_TRUE(Shown(card.imgNew));
    EXPECT_TRUE(Shown(card.infoDaily));
    SetButton(card).Press();
    EXPECT_EQ(store().GetCharacterChoiced(), 7);
}

TEST_F(HeroCard, ACardThatCannotBeBoughtOffersNothing) {
    Open();
    ItemShop& starter = Card(5);
    EXPECT_EQ(store().GetIsMine(5), 1) << "starters are owned from the first start";
    EXPECT_TRUE(Shown(starter.btnStarter));
    EXPECT_FALSE(starter.btnStarter->interactable);
    EXPECT_TRUE(Shown(starter.imgNew)) << "owned from the start, yet never chosen: new";
    ItemShop& sealed = Card(6);
    EXPECT_FALSE(Shown(sealed.infoDiamond));
    EXPECT_FALSE(Shown(sealed.infoVideo));
    EXPECT_FALSE(Shown(sealed.imgSET));
    // The set button is hidden on this card but can still be pressed from code, so the refusal has
    // to come from its action.
    SetButton(sealed).Press();
    EXPECT_EQ(store().GetCharacterChoiced(), 20) << "a hero not owned is never selected";
}

TEST_F(HeroCard, ARecordThatForgetsItsOwnHeroStillGrantsIt) {
    auto rows = DefaultTable();
    // Rows are zero-based, so index 3 is hero 4, whose lstReturn is now empty. The table must be
    // written before Open, which loads it.
    rows[3].grantsItself = false;
    WriteTable(rows);
    Open();
    store().SetGem(500);
    Card(4).btnBuyDiamond->Press();
    EXPECT_EQ(store().GetDiamond(), 0);
    EXPECT_EQ(store().GetIsMine(4), 1);
    // The purchase falls back to granting the card's own hero, so the 500 gems are not lost, and
    // the log names the faulty record.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "hero 4"));
}

TEST_F(HeroCard, TheDailyButtonOpensTheCalendar) {
    Open();
    int opened = 0;
    ButtonDailyShop::dailyButtonShop = [&] { ++opened; };
    // The button sits on the first child of infoDaily, so this test depends on the order of the
    // children in the card.
    auto* button =
        Card(7).infoDaily->transform().GetChild(0)->gameObject().GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->Press();
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace leverleap::testing
