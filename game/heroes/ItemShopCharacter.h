#pragma once
// A hero card: buying the hero with gems or videos grants the heroes of its record, and the
// set button makes an owned hero the selected one.

#include "game/heroes/ItemShop.h"

namespace leverleap {

class ItemShopCharacter : public ItemShop {
public:
    /// Makes the set button choose this hero (one such action, however often the card is
    /// armed), listens for the random box's winner, then arms the card.
    void Init(const PackShop& record) override;
    void InitBuyAds() override;
    /// Asks for a rewarded video toward the hero, unless it is owned or the day's buy limit
    /// is reached.
    void OnBuyByAds() override;
    /// Grants the heroes of the record (its own hero always, with a warning when the record
    /// forgets it), then the owned look.
    void OnBuySuccess() override;
    /// One more video counted; the hero is granted at its price.
    void OnWatchVideoSucces() override;

    /// Makes the card's hero the selected one; does nothing for a hero not owned.
    void ChoiceCharacter();

    void OnDestroy() override;

private:
    void OnNewPlayerRandom(const EventPayload& payload);
};

}  // namespace leverleap
