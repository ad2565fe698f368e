#pragma once
// A canvas to put interface objects on, and the pointer moves a player makes on them.

#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {

class InterfaceTest : public HeadlessTest {
protected:
    void SetUp() override {
        canvasObject = &Make("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
    }

    /// A rect of the given size whose bottom-left corner sits at a canvas point.
    engine::RectTransform& Rect(const std::string& name, engine::Vec2 bottomLeft, engine::Vec2 size,
                                engine::Transform* parent = nullptr) {
        auto& rt = Make(name, parent ? parent : &canvasObject->transform())
                       .AddComponent<engine::RectTransform>();
        rt.Place({0, 0}, bottomLeft, size);
        return rt;
    }
    /// A button with an image, counting what reaches it.
    struct Counted {
        engine::Button* button;
        int clicks = 0, downs = 0, ups = 0;
    };
    void AddButton(Counted& c, const std::string& name, engine::Vec2 bottomLeft, engine::Vec2 size,
                   engine::Transform* parent = nullptr) {
        auto& rt = Rect(name, bottomLeft, size, parent);
        rt.gameObject().AddComponent<engine::Image>();
        c.button = &rt.gameObject().AddComponent<engine::Button>();
        c.button->onClick.AddListener([&c] { ++c.clicks; });
        c.button->onPointerDown.AddListener([&c] { ++c.downs; });
        c.button->onPointerUp.AddListener([&c] { ++c.ups; });
    }
    /// A canvas point (y up) as the screen pixel the pointer goes to.
    engine::Vec2 At(engine::Vec2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }
    /// Press, then release a frame later, at a canvas point.
    void Tap(engine::Vec2 canvasPoint) {
        PointerDown(At(canvasPoint));
        Step();
        PointerUp();
        Step();
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace leverleap::testing
