#pragma once
// The rate box: five stars, a rate button that wakes once a star is touched, the store page
// for five stars, and a thank-you panel. Any rating stops the box for good.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace leverleap {

class RateBoxController : public engine::Component {
public:
    /// Asleep until a star is touched (Start, LightStars); set by BuildHomePanels.
    engine::Ref<engine::Button> rateButton;
    /// The thank-you panel, shown by RateClick; set by BuildHomePanels.
    engine::Ref<engine::GameObject> thankPanel;
    /// The five stars, from the left.
    std::vector<engine::Ref<engine::Image>> stars;
    /// Set once the fifth star has been touched.
    bool is5Star = false;
    /// The game's page in the device's app store.
    std::string storeLink;

    /// The lit-star picture, "Image/rate us/star.on".
    static engine::Sprite LitStar();

    /// The rate button sleeps until a star is touched.
    void Start() override;
    void OnStar0Click();
    void OnStar1Click();
    void OnStar2Click();
    void OnStar3Click();
    void OnStar4Click();
    void LaterClick();
    void RateClick();
    void HidePopupClick();

private:
    /// Lights stars 0 to k, from star 0.
    void LightStars(int k);
};

}  // namespace leverleap
