#pragma once
// The strip of hero cards on the heroes screen: one card per record of the hero table, in
// table order, laid out side by side; it puts the set button back on the other owned cards
// when a hero is chosen, and keeps the home screen's notification dot lit while an owned
// hero has never been chosen.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventCallback.h"
#include "game/heroes/DataHeros.h"
#include "game/rewards/DataViewReward.h"

namespace leverleap {

class ItemShop;

class ShopMainHomeController : public engine::Component {
public:
    /// Makes a card from a template under a parent; nullptr when there is no such template.
    using CardTemplates = std::function<ItemShop*(const std::string& name, engine::Transform&)>;

    /// The cards in hero table order: position p shows hero p + 1.
    std::vector<engine::Ref<ItemShop>> lstItemShop;
    /// Parent of the cards (the strip's content).
    engine::Ref<engine::Transform> contentCharacter;
    /// Number of hero records at the last build.
    int total = 0;
    /// The notification dot on the home screen's heroes button.
    engine::Ref<engine::Image> imgNotiHeroes;

    // Set by the builder: the hero table and limits of the persistent holder, the card
    // templates "ElementFrist", "Element" and "ElementFinal", and the strip's layout.
    /// The hero table the cards are built from; copied in by BuildHomeShopStrip().
    DataHeros infoPack;
    /// The limits handed to every card by Init(); copied in by BuildHomeShopStrip().
    DataViewReward dataViewReward;
    /// Makes the cards Init() builds (BuildHeroCard); set by BuildHomeShopStrip().
    CardTemplates cardTemplates;
    /// Room before the first card's face, in interface units; set by BuildHomeShopStrip().
    float paddingLeft = 0;
    /// Room after the last card's face, in interface units; set by BuildHomeShopStrip().
    float paddingRight = 0;
    /// The gap between cards, in interface units; set to 20 by BuildHomeShopStrip().
    float spacing = 0;
    /// The width of what a card shows; an end card widened past it shows it on its inner
    /// side (the first card at its right end, the last at its left), its extra width lying in
    /// the strip's padding. 0: cards show their whole width.
    float faceWidth = 0;
    /// The scroll's content, sized to hold the row, when contentCharacter is a row inside it
    /// that starts rowStart in from its left edge; unset, contentCharacter itself is sized.
    engine::Ref<engine::RectTransform> scrollContent;
    /// The row's start from the content's left edge, in interface units; BuildHomeShopAndRewards.
    float rowStart = 0;

    /// Builds one card per hero record (a card built before goes first).
    void Init();
    /// Lights the dot while an owned hero other than hero 20 has never been chosen, else
    /// hides it.
    void CheckNoti();
    /// A hero was won or bought.
    void NotiHeroes(int id);
    /// Every other owned card shows its set button again.
    void UpdateUI(int idChoiced);
    /// Lays the cards out side by side from their widths, the first face paddingLeft in from
    /// the content's left edge, and sizes the content to them.
    void Layout();

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnNotiHeroes(const EventPayload& payload);
};

}  // namespace leverleap
