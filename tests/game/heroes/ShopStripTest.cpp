// The strip of cards: templates by position, the notification dot, the belt and its light.

#include "engine/core/Time.h"
#include "game/core/EventDispatcher.h"
#include "tests/game/heroes/HeroesFixture.h"

namespace leverleap::testing {
namespace {

// Checks the strip on two levels. The template and dot tests build a bare ShopMainHomeController,
// fill in the fields it needs and call Init or CheckNoti directly; the later ones open the whole
// screen. The dot follows the stored owned and chosen marks, either recounted by CheckNoti or lit
// by a NotiHeroes event. The dance follows movement: while the strip moves the heroes idle and the
// light goes out, and once it stops the belt picks the hero under the light.
class ShopStrip : public HeroesTest {};

// The first card takes the first template, the last takes the final one and those between take the
// middle one, so 4 heroes give two middle cards. A single card is both first and last, and the
// first template wins.
TEST_F(ShopStrip, CardsComeFromTheFirstMiddleAndFinalTemplates) {
    struct Case {
        int heroes;
        std::vector<std::string> templates;
    };
    const Case cases[] = {
        {1, {"ElementFrist"}},
        {2, {"ElementFrist", "ElementFinal"}},
        {4, {"ElementFrist", "Element", "Element", "ElementFinal"}},
    };
    Wake();
    for (const Case& c : cases) {
        auto& parent = Make("Strip");
        ShopMainHomeController& shop = parent.AddComponent<ShopMainHomeController>();
        shop.contentCharacter = parent.transform();
        // Default packs will do, because the template depends on position and count and not on
        // what a pack holds.
        shop.infoPack.dataShop.lstPackShop.resize(static_cast<size_t>(c.heroes));
        std::vector<std::string> used;
        // Set before Init, which calls it for each card. It notes the name and still builds the
        // real card, so the finished strip can be checked as well.
        shop.cardTemplates = [&](const std::string& name, engine::Transform& under) {
            used.push_back(name);
            return BuildHeroCard(name, under);
        };
        shop.Init();
        EXPECT_EQ(used, c.templates) << c.heroes << " heroes";
        EXPECT_EQ(shop.total, c.heroes);
        ASSERT_EQ(shop.lstItemShop.size(), static_cast<size_t>(c.heroes));
        EXPECT_EQ(shop.lstItemShop.back()->gameObject().name, "Card" + std::to_string(c.heroes));
        engine::Destroy(parent);
        Step();
    }
}

TEST_F(ShopStrip, AnUnknownTemplateIsAnErrorAndBuildsNothing) {
    ExpectErrors();
    auto& parent = Make("Strip");
    // A misspelt name gives null, so code that builds cards by name has to check the result before
    // using it.
    EXPECT_EQ(BuildHeroCard("Elemnt", parent.transform()), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Elemnt"));
    EXPECT_EQ(parent.transform().childCount(), 0);
}

// The dot is lit when some owned hero other than 20 has no chosen mark. With 9 owned and just 5
// chosen, hero 9 lights it; with 5, 9 and 21 chosen it goes out.
TEST_F(ShopStrip, TheDotShowsWhileAnOwnedHeroHasNeverBeenChosen) {
    struct Case {
        const char* what;
        std::vector<int> owned;
        std::vector<int> chosen;
        bool lit;
    };
    // Hero 5 is a starter: owned from the first start.
    const Case cases[] = {
        {"the starter never chosen", {}, {}, true},
        {"only hero 20 and the chosen starter", {}, {5}, false},
        {"hero 20 is never new", {20}, {5}, false},
        {"the last hero of the table, new", {21}, {5}, true},
        {"a new hero in the middle", {9}, {5}, true},
        {"every owned hero chosen", {9, 21}, {5, 9, 21}, false},
    };
    for (const Case& c : cases) {
        // The store is wiped before Wake so that each case begins as a first start, with the
        // starter owned again and no marks left from the case before.
        engine::SettingsStore::DeleteAll();
        Wake();
        for (int id : c.owned) store().SetIsMine(id, 1);
        for (int id : c.chosen) store().SetNewCharacter(id, 1);
        auto& dotObject = Make("dot");
        ShopMainHomeController& shop = dotObject.AddComponent<ShopMainHomeController>();
        shop.infoPack = DataHeros::Load();
        shop.imgNotiHeroes = dotObject.AddComponent<engine::Image>();
        // The dot starts switched on, so an unlit case passes only if CheckNoti turns it off.
        dotObject.SetActive(true);
        shop.CheckNoti();
        EXPECT_EQ(dotObject.activeSelf(), c.lit) << c.what;
        engine::Destroy(dotObject);
        Step();
    }
}

TEST_F(ShopStrip, AWonOrBoughtHeroLightsTheDotThroughTheEvent) {
    Open();
    // Choosing the starter puts the dot out first, so that the light after the event comes from
    // hero 21.
    store().SetNewCharacter(5, 1);
    shop().CheckNoti();
    ASSERT_FALSE(DotLit());
    store().SetIsMine(21, 1);
    EventDispatcher::Instance().PostEvent(EventID::NotiHeroes, 21);
    EXPECT_TRUE(DotLit());
    // Hero 21 is now chosen, so a recount would put the dot out. It stays lit after hero 20's
    // event, which shows that this event does not recount; CheckNoti does.
    store().SetNewCharacter(21, 1);
    EventDispatcher::Instance().PostEvent(EventID::NotiHeroes, 20);
    EXPECT_TRUE(DotLit()) << "hero 20's event changes nothing";
    shop().CheckNoti();
    EXPECT_FALSE(DotLit());
}

TEST_F(ShopStrip, TheHeroUnderTheLightDancesUntilTheStripIsDragged) {
    Open();
    // At rest at the left end, hero 1 stands in the middle, under the light.
    StepSeconds(0.6);
    ItemShop& first = Card(1);
    EXPECT_EQ(first.iconPack->state().GetCurrent(0)->animation->name,
              AnimationName(first.infoPack.nameAnim));
    EXPECT_TRUE(conveyor().check);
    EXPECT_TRUE(Shown(conveyor().lighting));
    EXPECT_FLOAT_EQ(conveyor().lighting->color.a, 1);
    EXPECT_TRUE(Shown(conveyor().particleLighting));
    EXPECT_EQ(Card(2).iconPack->state().GetCurrent(0)->animation->name, "idle3");

    // A drag: everybody idles and the light goes out while the strip keeps moving.
    conveyor().Nodance();
    EXPECT_EQ(first.iconPack->state().GetCurrent(0)->animation->name, "idle3");
    EXPECT_FALSE(Shown(conveyor().particleLighting));
    engine::Transform& strip = screen().scrollContent->transform();
    // 20 frames of 40 make 800, two cards of 400, which brings hero 3 to where hero 1 stood. The
    // strip is moved by its position and not by a finger, so Nodance had to be called by hand
    // first.
    for (int frame = 0; frame < 20; ++frame) {  // two cards along, 40 a frame
        strip.SetLocalPosition(strip.localPosition() - engine::Vec3{40, 0, 0});
        Step();
    }
    EXPECT_FALSE(Shown(conveyor().lighting)) << "the light fades out in 0.2 s";
    EXPECT_TRUE(conveyor().checkDance);

    // Stopped with hero 3 under the light, hero 4 brought there too: the first in strip
    // order dances.
    ItemShop& underLight = Card(3);
    ItemShop& alsoUnderLight = Card(4);
    // Hero 4 stands one card, 400, to the right of hero 3, so this shift puts both of them under
    // the light.
    alsoUnderLight.iconPack->transform().SetLocalPosition(
        alsoUnderLight.iconPack->transform().localPosition() - engine::Vec3{400, 0, 0});
    // The strip stands still during this pause, which lets the belt choose a dancer again;
    // checkDance is false once it has.
    StepSeconds(0.1);
    EXPECT_FALSE(conveyor().checkDance);
    EXPECT_EQ(underLight.iconPack->state().GetCurrent(0)->animation->name,
              AnimationName(underLight.infoPack.nameAnim));
    EXPECT_EQ(alsoUnderLight.iconPack->state().GetCurrent(0)->animation->name, "idle3");
    EXPECT_EQ(first.iconPack->state().GetCurrent(0)->animation->name, "idle3");
    EXPECT_TRUE(Shown(conveyor().lighting));
}

TEST_F(ShopStrip, TheGearsTurnWithTheStrip) {
    Open();
    auto* gear = engine::GameObject::Find("Canvas/panleShop/Gear");
    ASSERT_NE(gear, nullptr);
    // The speed is set by hand, so the gear has to follow the scroll view's velocity and not a
    // finger. A positive x turns it towards a smaller z angle.
    screen().scrollView->velocity = {500, 0};
    const float before = gear->transform().localEulerAngles().z;
    Step();
    EXPECT_LT(gear->transform().localEulerAngles().z, before);
}

TEST_F(ShopStrip, BackAndEscapeCloseTheScreen) {
    Open();
    // Both start at values the hooks have to change. -1 cannot be mistaken for the stored 42, so
    // the check shows that the hook ran and was given the balance.
    int homeBalance = -1;
    bool popupClosed = false;
    HeroesScreenController::showHomeDiamond = [&](int gems) { homeBalance = gems; };
    HeroesScreenController::closeHomePopup = [&] { popupClosed = true; };
    store().SetGem(42);
    Key(engine::KeyCode::Escape, true);
    Step();
    Key(engine::KeyCode::Escape, false);
    EXPECT_FALSE(Shown(screen().panleShop));
    EXPECT_EQ(homeBalance, 42);
    EXPECT_TRUE(popupClosed);
}

}  // namespace
}  // namespace leverleap::testing
