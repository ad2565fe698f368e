// The heroes screen as a player meets it: let go of the belt anywhere and it settles on the
// nearest card, whose hero dances under the light; every card's button says what it is, in
// the player's language; messages read on a dark panel in the middle for long enough; a gem
// video shows what it paid.

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/heroes/ConveyorController.h"
#include "game/language/Localization.h"
#include "game/profile/StoredKeys.h"
#include "tests/game/heroes/HeroesFixture.h"

namespace leverleap::testing {
namespace {

// Drives the heroes screen with a simulated finger, stepped frames and stored values, then reads
// back what a player would see. The belt tests move the strip with Drag, wait for it to settle,
// and let UnderTheLight find the hero who ended there by comparing world x positions. The label
// tests read the words on the cards' buttons, in German once UseRealTable has put the real string
// table in place. The last two tests follow the clock, so their steps add up from one check to the
// next.
class HeroesLook : public HeroesTest {
protected:
    void TearDown() override {
        HeroesTest::TearDown();
        // Localization is reached through static calls and outlives the fixture, so it is reset
        // here; otherwise a test that ran in German could leave its language to the next one.
        Localization::Reset();
    }
    std::string Animation(ItemShop& card) {
        return card.iconPack->state().GetCurrent(0)->animation->name;
    }
    float LightX() { return ConveyorController::WorldX(*conveyor().posLighting); }
    float FigureX(ItemShop& card) { return ConveyorController::WorldX(card.iconPack->transform()); }
    /// A finger on the strip, moved by dx pixels over the given frames, then lifted.
    void Drag(float dx, int frames) {
        auto at = engine::EventSystem::ScreenPointOf(screen().scrollView->gameObject());
        // A fatal assertion returns from this helper alone, not from the test that called it. It
        // keeps *at from being read when the strip has no point on screen.
        ASSERT_TRUE(at.has_value());
        PointerDown(*at);
        Step();
        // Counting from 1 puts the last move exactly dx from the start. Drag(-130, 20) moves 6.5
        // pixels a frame and Drag(-1000, 3) about 333, which makes one a slow drag and the other a
        // flick.
        for (int i = 1; i <= frames; ++i) {
            engine::Input::QueuePointerMove(
                *at + engine::Vec2{dx * static_cast<float>(i) / static_cast<float>(frames), 0});
            Step();
        }
        PointerUp();
        Step();
    }
    /// The cards whose hero stands under the light.
    std::vector<ItemShop*> UnderTheLight() {
        // Half a unit also catches a hero who settled a little off centre; the callers then hold
        // him to the tighter 0.05.
        std::vector<ItemShop*> cards;
        for (const engine::Ref<ItemShop>& card : shop().lstItemShop)
            if (std::fabs(FigureX(*card) - LightX()) < 0.5f) cards.push_back(card.get());
        return cards;
    }
    // Call this before Open: the stored code takes effect when the profile wakes, and the table
    // has to be in the content folder by then.
    void UseRealTable(const std::string& code) {
        std::ifstream file(std::string(LEVERLEAP_TEST_CONTENT_DIR) + "/Strings/" + code + ".json");
        std::stringstream text;
        text << file.rdbuf();
        content.Write("Strings/" + code + ".json", text.str());
        // As the language list stores it; the profile applies it when it wakes.
        engine::SettingsStore::SetString(keys::LANGUAGE_KEY, code);
    }
};

TEST_F(HeroesLook, LetGoAnywhereTheBeltSettlesOnTheNearestCardWithinASecondAndItsHeroDances) {
    Open();
    StepSeconds(0.6);
    // Slow drags that stop between cards, and quick flicks, both ways.
    const struct {
        float dx;
        int frames;
    } moves[] = {{-130, 20}, {-260, 20}, {-199, 10}, {-201, 10}, {90, 15},
                 {-640, 4},  {-37, 20},  {450, 5},   {-1000, 3}, {-333, 30}};
    // The belt is not put back between moves. Each drag starts where the last one settled, so
    // changing the order of the table changes what is tested.
    for (const auto& move : moves) {
        Drag(move.dx, move.frames);
        StepSeconds(1.0);
        const std::vector<ItemShop*> lit = UnderTheLight();
        // This has to be fatal, since the checks below read lit[0].
        ASSERT_EQ(lit.size(), 1u) << "after a drag of " << move.dx << ": one card under the light";
        EXPECT_LT(std::fabs(FigureX(*lit[0]) - LightX()), 0.05f) << move.dx;
        EXPECT_EQ(Animation(*lit[0]), AnimationName(lit[0]->infoPack.nameAnim)) << move.dx;
        EXPECT_TRUE(Shown(conveyor().lighting)) << move.dx;
        // The other cards are checked too, so a hero who danced before this drag must have gone
        // back to idle3.
        for (const engine::Ref<ItemShop>& card : shop().lstItemShop) {
            if (card.get() == lit[0]) continue;
            EXPECT_EQ(Animation(*card), "idle3") << move.dx;
        }
    }
}

TEST_F(HeroesLook, AFlickSettlesAheadInItsDirection) {
    Open();
    StepSeconds(0.6);
    const float start = FigureX(Card(1));
    Drag(-150, 2);  // fast: its speed carries it on past the next card
    StepSeconds(1.0);
    const std::vector<ItemShop*> lit = UnderTheLight();
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_GT(lit[0]->infoPack.id, 1);
    EXPECT_LT(FigureX(Card(1)), start);
    EXPECT_LT(std::fabs(FigureX(*lit[0]) - LightX()), 0.05f) << "settled right under the light";
}

// A failure here is not fatal, so one run names each blank card by its id. A card passes with one
// visible, non-empty label under its Controls node; the exact words are left to the tests below.
void ExpectEveryCardLabelled(ShopMainHomeController& shop) {
    for (const engine::Ref<ItemShop>& card : shop.lstItemShop) {
        std::vector<std::string> labels;
        for (engine::Text* text : card->gameObject().GetComponentsInChildren<engine::Text>())
            if (!text->text.empty() && text->gameObject().activeInHierarchy() &&
                text->gameObject().path().find("/Controls/") != std::string::npos)
                labels.push_back(text->text);
        EXPECT_FALSE(labels.empty()) << "card " << card->infoPack.id << "'s button is blank";
    }
}

TEST_F(HeroesLook, EveryCardsButtonSaysWhatItIs) {
    Open();
    store().SetIsMine(2, 1);
    // Ownership changed in the store after the card was built, so Init runs again with the same
    // pack to make the card take it up.
    Card(2).Init(Card(2).infoPack);
    ExpectEveryCardLabelled(shop());
    EXPECT_EQ(Card(7).txtButtonInfo->text, "Daily reward: day 2") << "day 2 gives hero 7";
    EXPECT_EQ(Card(7).txtDailyDay->text, "Day 2");
    EXPECT_EQ(Card(6).txtButtonInfo->text, "Coming soon");
    EXPECT_FALSE(Shown(Card(1).txtButtonInfo)) << "a card that sells says its price";
    EXPECT_EQ(SetButton(Card(2)).gameObject().GetComponentInChildren<engine::Text>()->text,
              "Select");
    EXPECT_EQ(Card(20).imgUsing->gameObject().GetComponentInChildren<engine::Text>()->text,
              "Selected");
    // Won from the calendar, the daily card says Select instead.
    store().SetIsMine(7, 1);
    Card(7).Init(Card(7).infoPack);
    EXPECT_FALSE(Shown(Card(7).txtButtonInfo));
    EXPECT_TRUE(Shown(Card(7).imgSET));
}

TEST_F(HeroesLook, EveryCardsButtonSaysWhatItIsInGerman) {
    UseRealTable("de");
    Open();
    ExpectEveryCardLabelled(shop());
    EXPECT_EQ(Card(7).txtButtonInfo->text, "Tagesbonus: Tag 2");
    // The umlauts here and in the last check also show that letters outside ASCII come through the
    // file and the table unchanged.
    EXPECT_EQ(Card(6).txtButtonInfo->text, "Demnächst");
    EXPECT_EQ(Card(3).countView->text, "▶ noch 3 Videos");
    EXPECT_EQ(Card(20).imgUsing->gameObject().GetComponentInChildren<engine::Text>()->text,
              "Gewählt");
}

TEST_F(HeroesLook, NotEnoughGemsReadsWhiteOnADarkPanelOverTheCardsForTwoSeconds) {
    Open();
    screen().ShowMessageNotEnoughGem();
    engine::GameObject& message = screen().notEnoughMoney->gameObject();
    engine::Text* words = message.GetComponentInChildren<engine::Text>();
    ASSERT_NE(words, nullptr);
    const engine::Rect where = message.GetComponent<engine::RectTransform>()->screenRect();
    const engine::Rect title = engine::GameObject::Find("Canvas/panleShop/Title")
                                   ->GetComponent<engine::RectTransform>()
                                   ->screenRect();
    const engine::Rect clash = engine::Rect::Intersect(where, title);
    EXPECT_LE(clash.width * clash.height, 0) << "not over the title";
    double now = 0;
    // These are times since the message opened, and each step covers the gap to the next: 0.1, 0.9
    // and 0.9 s. The last check falls just before the two seconds are up.
    for (double at : {0.1, 1.0, 1.9}) {
        StepSeconds(at - now);
        now = at;
        ASSERT_TRUE(Shown(screen().notEnoughMoney)) << at;
        EXPECT_EQ(words->color, engine::Color::white()) << "fully readable at " << at << " s";
        for (engine::Image* panel : message.GetComponentsInChildren<engine::Image>()) {
            if (panel->gameObject().name != "Panel") continue;
            EXPECT_LT(panel->color.r + panel->color.g + panel->color.b, 0.6f) << "a dark panel";
            EXPECT_EQ(panel->color.a, 1) << at;
        }
    }
    // This brings the clock to 2.5 s, inside the fade; the next step takes it to 3.1 s, just past
    // the end.
    StepSeconds(0.6);
    EXPECT_LT(words->color.a, 1) << "fading in the last second";
    StepSeconds(0.6);
    EXPECT_FALSE(Shown(screen().notEnoughMoney)) << "gone after 3 s";
    // Shown again, it is readable again.
    screen().ShowMessageNotEnoughGem();
    StepSeconds(0.5);
    // The first showing left the words faded, so full white shows that a new call restores the
    // colour as well as the panel.
    EXPECT_EQ(words->color, engine::Color::white());
}

TEST_F(HeroesLook, AGemVideoShowsWhatItPaidUntilTappedOrTwoSecondsPass) {
    Open();
    // Starting from 0 makes the final balance a plain sum: two videos at 30 gems each give 60.
    store().SetGem(0);
    screen().OnClickVideoReward();
    ads->Finish();
    Step();
    ASSERT_TRUE(Shown(screen().panelVideoReward));
    EXPECT_EQ(screen().txtVideoReward->text, "+30 gems");
    // No tap comes here, so the first panel has to go by itself just after two seconds. The second
    // one is tapped at once, well before its time is up.
    StepSeconds(2.1);
    EXPECT_FALSE(Shown(screen().panelVideoReward));

    screen().OnClickYesSuggestReward();
    ads->Finish();
    Step();
    ASSERT_TRUE(Shown(screen().panelVideoReward)) << "the offered video shows it too";
    auto at = engine::EventSystem::ScreenPointOf(*screen().panelVideoReward);
    ASSERT_TRUE(at.has_value());
    PointerDown(*at);
    Step();
    PointerUp();
    Step();
    EXPECT_FALSE(Shown(screen().panelVideoReward)) << "a tap takes it away";
    EXPECT_EQ(store().GetDiamond(), 60);
}

}  // namespace
}  // namespace leverleap::testing
