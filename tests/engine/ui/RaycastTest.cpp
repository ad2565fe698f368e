// What lies under the pointer: the graphics a hit test finds, topmost first, against a walk
// of every interface object in drawing order, while the interface changes under it.

#include <functional>
#include <vector>

#include "InterfaceFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InterfaceWalk.h"
#include "engine/ui/ScrollRect.h"

namespace leverleap::testing {
namespace {

using engine::Graphic;
using engine::Vec2;

// Every object of the interface visited in drawing order; the hits reversed, topmost first.
std::vector<Graphic*> HitsOfAFullWalk(Vec2 point) {
    std::vector<Graphic*> hits;
    engine::WalkInterface([&](const engine::InterfaceNode& node) {
        if (!node.screenRect.Contains(point)) return;
        if (node.clip && !node.clip->Contains(point)) return;
        for (Graphic* g : node.object->GetComponents<Graphic>())
            if (g->raycastTarget && g->isActiveAndEnabled()) hits.push_back(g);
    });
    return {hits.rbegin(), hits.rend()};
}

class RaycastTest : public InterfaceTest {
public:
    // Overlapping images on three canvases (two with the same sorting order), a canvas
    // inside another, a plain object holding an image inside a rect, an object with two
    // images, and a clipping scroll view whose content reaches out of its viewport.
    void SetUp() override {
        InterfaceTest::SetUp();
        back = &Image("Back", {0, 0}, {1280, 720});
        panel = &Rect("Panel", {100, 100}, {600, 400});
        panelImage = &panel->gameObject().AddComponent<engine::Image>();
        left = &Image("Left", {50, 50}, {300, 200}, &panel->transform());
        right = &Image("Right", {250, 100}, {300, 250}, &panel->transform());
        right->gameObject().AddComponent<engine::Image>();  // a second image on one object
        plain = &Make("Plain", &left->transform());         // no rect: its parent's
        plainImage = &plain->AddComponent<engine::Image>();

        auto& nestedObject = *&Rect("Nested", {400, 300}, {400, 300}).gameObject();
        nestedObject.AddComponent<engine::Canvas>();
        nestedImage = &Image("InNested", {0, 0}, {200, 200}, &nestedObject.transform());

        auto& view = Rect("View", {800, 100}, {300, 200});
        scroll = &view.gameObject().AddComponent<engine::ScrollRect>();
        scroll->viewport = &view;
        scrolled = &Image("Scrolled", {-100, -100}, {500, 400}, &view.transform());

        second = &MakeCanvas("Second", 0);
        Image("OnSecond", {300, 200}, {400, 300}, &second->transform());
        below = &MakeCanvas("Below", -1);
        Image("OnBelow", {0, 0}, {1280, 720}, &below->transform());
    }

    engine::RectTransform& Image(const std::string& name, Vec2 bottomLeft, Vec2 size,
                                 engine::Transform* parent = nullptr) {
        auto& rt = Rect(name, bottomLeft, size, parent);
        rt.gameObject().AddComponent<engine::Image>();
        return rt;
    }
    void NextFrame() { Step(); }
    engine::GameObject& firstCanvas() { return *canvasObject; }
    engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder) {
        auto& object = Make(name);
        object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
        return object;
    }

    // The hit test against the full walk at points over the whole screen; returns how many
    // points had more than one hit, so that a case shows the order was put to the test.
    int ExpectSameAsAFullWalk() {
        int layered = 0;
        for (float x = 0; x <= 1280; x += 20)
            for (float y = 0; y <= 720; y += 20) {
                const Vec2 at = At({x, y});
                const auto walked = HitsOfAFullWalk(at);
                EXPECT_EQ(engine::EventSystem::RaycastAll(at), walked)
                    << "at canvas point " << x << ", " << y;
                if (walked.size() > 1) ++layered;
            }
        return layered;
    }

    engine::RectTransform *back = nullptr, *panel = nullptr, *left = nullptr, *right = nullptr,
                          *nestedImage = nullptr, *scrolled = nullptr;
    engine::GameObject *plain = nullptr, *second = nullptr, *below = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::Image *panelImage = nullptr, *plainImage = nullptr;
};

TEST_F(RaycastTest, FindsWhatAFullWalkFindsInTheSameOrderAsTheInterfaceChanges) {
    struct Case {
        const char* what;
        std::function<void(RaycastTest&)> change;
    };
    const Case cases[] = {
        {"as built", [](RaycastTest&) {}},
        {"an image added over the others",
         [](RaycastTest& t) {
             t.Image("Added", {200, 150}, {500, 300}, &t.panel->transform());
         }},
        {"an object destroyed",
         [](RaycastTest& t) {
             engine::Destroy(t.right->gameObject());
             t.NextFrame();
         }},
        {"an object hidden", [](RaycastTest& t) { t.left->gameObject().SetActive(false); }},
        {"shown again", [](RaycastTest& t) { t.left->gameObject().SetActive(true); }},
        {"an image disabled", [](RaycastTest& t) { t.plainImage->SetEnabled(false); }},
        {"an image letting the pointer through",
         [](RaycastTest& t) { t.panelImage->raycastTarget = false; }},
        {"moved under another parent",
         [](RaycastTest& t) { t.left->transform().SetParent(&t.second->transform(), false); }},
        {"moved to be drawn first",
         [](RaycastTest& t) { t.left->transform().SetAsFirstSibling(); }},
        {"the nested canvas moved under the second",
         [](RaycastTest& t) {
             t.nestedImage->transform().parent()->SetParent(&t.second->transform(), false);
         }},
        {"the scroll view not clipping", [](RaycastTest& t) { t.scroll->clip = false; }},
        {"the second canvas below the first",
         [](RaycastTest& t) { t.second->GetComponent<engine::Canvas>()->sortingOrder = -2; }},
        {"the canvas below disabled",
         [](RaycastTest& t) { t.below->GetComponent<engine::Canvas>()->SetEnabled(false); }},
        {"the first canvas hidden", [](RaycastTest& t) { t.firstCanvas().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*this);
        EXPECT_GT(ExpectSameAsAFullWalk(), 0) << "no point had layered hits";
    }
}

}  // namespace
}  // namespace leverleap::testing
