/*
 * Fills the strip with one card per hero record, places the cards by hand and derives the home dot
 * from the saved profile. Init() clears the old cards, makes new ones through cardTemplates and
 * ends in Layout(), which LateUpdate() repeats so that a card whose width changes moves its
 * neighbours in the same frame. The dot follows GameDataController's flags: Start() reads them
 * once and listens for NotiHeroes events, each of which leads back to CheckNoti().
 */
#include "game/heroes/ShopMainHomeController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/heroes/ItemShop.h"
#include "game/profile/GameDataController.h"

namespace leverleap {

using namespace engine;

namespace {
// This hero never lights the dot: both CheckNoti() and NotiHeroes() pass over it.
constexpr int kDefaultHero = 20;
}

void ShopMainHomeController::Init() {
    for (const Ref<ItemShop>& card : lstItemShop)
        if (ItemShop* c = card.get()) Destroy(c->gameObject());
    lstItemShop.clear();

    const auto& records = infoPack.dataShop.lstPackShop;
    total = static_cast<int>(records.size());
    Transform* parent = contentCharacter.get();
    // The old cards are gone and total is set by now, so a strip without its parts stays empty; an
    // empty table is no error.
    if (!parent || !cardTemplates) {
        if (total > 0) Log::Error("the hero strip has no content or no card templates");
        return;
    }
    for (int p = 0; p < total; ++p) {
        // The first test wins, so a table of one record uses "ElementFrist"; three records give
        // "ElementFrist", "Element", "ElementFinal".
        const char* name = p == 0 ? "ElementFrist" : p == total - 1 ? "ElementFinal" : "Element";
        ItemShop* card = cardTemplates(name, *parent);
        if (!card) {
            Log::Error(std::string("no hero card template \"") + name + "\"");
            // Skipping just this card would break the rule that position p shows hero p + 1, so
            // building stops. The cards already made stay listed and LateUpdate() lays them out.
            return;
        }
        card->gameObject().name = "Card" + std::to_string(p + 1);
        card->shopMainHomeController = this;
        card->dataViewReward = dataViewReward;
        lstItemShop.emplace_back(card);
        card->Init(records[static_cast<size_t>(p)]);
    }
    Layout();
}

void ShopMainHomeController::Start() {
    CheckNoti();
    EventDispatcherExtension::RegisterListener(
        *this, EventID::NotiHeroes, EventCallback(this, &ShopMainHomeController::OnNotiHeroes));
}

void ShopMainHomeController::OnDestroy() {
    // At teardown the dispatcher may have gone first, hence the test before Instance() is used.
    if (EventDispatcher::HasInstance())
        EventDispatcher::Instance().RemoveListener(
            EventID::NotiHeroes, EventCallback(this, &ShopMainHomeController::OnNotiHeroes));
}

void ShopMainHomeController::OnNotiHeroes(const EventPayload& payload) {
    NotiHeroes(PayloadInt(payload, 0));
}

void ShopMainHomeController::CheckNoti() {
    GameDataController* store = GameDataController::dataController.get();
    Image* dot = imgNotiHeroes.get();
    if (!store || !dot) return;
    // Every hero of the table counts, the last one too.
    const int n = static_cast<int>(infoPack.dataShop.lstPackShop.size());
    bool lit = false;
    // Stops at the first match: if hero 3 is owned and its new flag is still 0, heroes 4 and up
    // are not read.
    for (int id = 1; id <= n && !lit; ++id)
        lit = id != kDefaultHero && store->GetNewCharacter(id) == 0 && store->GetIsMine(id) == 1;
    dot->gameObject().SetActive(lit);
}

void ShopMainHomeController::NotiHeroes(int id) {
    if (id == kDefaultHero) return;
    GameDataController* store = GameDataController::dataController.get();
    if (store && store->GetNewCharacter(id) == 0)
        if (Image* dot = imgNotiHeroes.get()) dot->gameObject().SetActive(true);
    // The final state comes from here, where ownership counts too.
    CheckNoti();
}

void ShopMainHomeController::UpdateUI(int idChoiced) {
    for (const Ref<ItemShop>& ref : lstItemShop) {
        ItemShop* card = ref.get();
        // The chosen card and cards not owned keep their buttons as they are.
        if (!card || card->infoPack.id == idChoiced || !card->IsOwned()) continue;
        if (Image* set = card->imgSET.get()) set->gameObject().SetActive(true);
        if (Image* in = card->imgUsing.get()) in->gameObject().SetActive(false);
    }
}

void ShopMainHomeController::LateUpdate() {
    Layout();
}

void ShopMainHomeController::Layout() {
    Transform* parent = contentCharacter.get();
    if (!parent) return;
    RectTransform* content =
        scrollContent ? scrollContent.get() : parent->gameObject().GetComponent<RectTransform>();
    if (scrollContent)
        if (auto* row = parent->gameObject().GetComponent<RectTransform>())
            row->SetAnchoredPosition({rowStart, row->anchoredPosition().y});
    // In the row's own units: the content's left edge lies rowStart before it.
    float x = paddingLeft - (scrollContent ? rowStart : 0);
    // With no cards the content ends up paddingLeft + paddingRight wide, whatever rowStart is.
    float end = x + paddingRight;
    bool first = true;
    for (const Ref<ItemShop>& ref : lstItemShop) {
        ItemShop* card = ref.get();
        RectTransform* rect = card ? card->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        // Anchor and pivot at the left middle make x the card's left edge.
        rect->anchorMin = rect->anchorMax = {0, 0.5f};
        rect->pivot = {0, 0.5f};
        const float width = rect->sizeDelta.x;
        const float face = faceWidth > 0 ? std::min(faceWidth, width) : width;
        // The first card's extra width goes before its face, into the left padding.
        if (first) x -= width - face;
        first = false;
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
        // A last card's extra width goes after its face, into the right padding.
        end = std::max(x + face + paddingRight, x + width);
        // Steps by the whole width, not the face. With paddings 100, spacing 20, faceWidth 200, no
        // scrollContent and widths 260, 200, 260, the cards start at 40, 320 and 540 and the
        // content is 840 wide.
        x += width + spacing;
    }
    // Adding rowStart turns the row's units back into the content's.
    if (content) content->sizeDelta.x = end + (scrollContent ? rowStart : 0);
}

}  // namespace leverleap
