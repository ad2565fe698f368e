/*
 * Runs the rating popup from the first star touch to the thank-you panel. The star handlers pass
 * their index to LightStars, which fills the row and wakes the rate button. Only the fifth also
 * sets is5Star, which RateClick reads to decide on the store page. LaterClick closes the box and
 * records nothing.
 */
#include "game/home/RateBoxController.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/profile/GameDataController.h"

namespace leverleap {

using namespace engine;

Sprite RateBoxController::LitStar() {
    std::vector<Vec2> points;
    // Ten corners 36 degrees apart alternate between radius 0.5 and 0.2, starting straight up: i =
    // 0 gives the tip (0, 0.5), i = 1 a notch at 126 degrees.
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 0.5f : 0.2f;
        const float a =
            std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    Sprite star = Sprite::Polygon("Image/rate us/star.on", std::move(points));
    return star;
}

void RateBoxController::Start() {
    if (Button* rate = rateButton.get()) rate->interactable = false;
}

void RateBoxController::LightStars(int k) {
    const Sprite lit = LitStar();
    // k is an index, so 2 lights three stars; a shorter list ends the loop early.
    for (int i = 0; i <= k && i < static_cast<int>(stars.size()); ++i)
        if (Image* image = stars[static_cast<size_t>(i)].get()) image->sprite = lit;
    if (Button* rate = rateButton.get()) rate->interactable = true;
}

void RateBoxController::OnStar0Click() {
    LightStars(0);
}
void RateBoxController::OnStar1Click() {
    LightStars(1);
}
void RateBoxController::OnStar2Click() {
    LightStars(2);
}
void RateBoxController::OnStar3Click() {
    LightStars(3);
}
void RateBoxController::OnStar4Click() {
    LightStars(4);
    is5Star = true;
}

void RateBoxController::LaterClick() {
    gameObject().SetActive(false);
}

void RateBoxController::RateClick() {
    if (is5Star) {
        if (storeLink.empty())
            Log::Warning("rate box: no store link is set; the store page is not opened");
        else
            Application::OpenURL(storeLink);
    }
    // Outside the five-star branch: the thanks and the stored mark follow any rating, with or
    // without a store link.
    if (GameObject* thanks = thankPanel.get()) thanks->SetActive(true);
    if (GameDataController* store = GameDataController::dataController.get())
        store->SetRateBoxNeverShow(1);
    Log::Debug("Never Show!!!");
}

void RateBoxController::HidePopupClick() {
    Time::timeScale = 1;
    AudioListener::pause = false;
    if (GameObject* thanks = thankPanel.get()) thanks->SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace leverleap
