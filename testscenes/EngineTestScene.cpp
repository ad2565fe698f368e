/*
 * Builds a whole demonstration scene in code: a camera, a world of shapes with a skeleton and a
 * curve, a canvas of widgets and a music source. Most of it is set once here; the movement comes
 * from two small components that work from the engine's time on each Update, one turning the
 * shapes and one driving the two fills. The fill driver is added to the canvas before the timer
 * and power bar, because those blocks hand it their fill images. The click button keeps its own
 * counter inside its listener.
 */
#include "testscenes/EngineTestScene.h"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/Tags.h"

namespace leverleap {

using namespace engine;

namespace {

// Turns and breathes, so that rotation and scale show on screen.
class Spinner : public Component {
public:
    // Degrees are added per second of frame time, so the speed does not depend on the frame rate;
    // at 45 a full turn takes 8 seconds.
    float degreesPerSecond = 45;
    void Update() override {
        Vec3 e = transform().localEulerAngles();
        transform().SetLocalEulerAngles({0, 0, e.z + degreesPerSecond * Time::deltaTime});
        // The scale swings between 0.9 and 1.1 about every 3.14 seconds. It comes from the total
        // time and not from the last scale, so no error builds up and all spinners breathe
        // together.
        float s = 1 + 0.1f * std::sin(static_cast<float>(Time::time) * 2);
        transform().SetLocalScale({s, s, 1});
    }
};

// Moves the two fills along with the time.
class FillDriver : public Component {
public:
    // Both Refs start empty and are set by the scene builder; Update skips one that is empty.
    Ref<Image> timer;
    Ref<Image> power;
    void Update() override {
        float t = static_cast<float>(Time::time);
        // A sawtooth: the fill climbs from 0 to 1 in 3 seconds and drops back. At t = 4.5, 4.5 / 3
        // = 1.5 leaves 0.5, half full.
        if (timer) timer->fillAmount = std::fmod(t / 3, 1.0f);
        // The sine is shifted and halved to stay within 0 to 1; one rise and fall takes about 4.2
        // seconds.
        if (power) power->fillAmount = 0.5f + 0.5f * std::sin(t * 1.5f);
    }
};

constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};

RectTransform& MakeRect(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                        Vec2 size) {
    auto& rt = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rt.Place(anchor, position, size);
    return rt;
}

// The label stretches over its parent, so the centred caption follows the parent's size and needs
// no position of its own.
Text& MakeLabel(const std::string& name, Transform& parent, const std::string& caption, int size) {
    auto& rt = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rt.Stretch();
    auto& text = rt.gameObject().AddComponent<Text>();
    text.text = caption;
    text.fontSize = size;
    text.alignment = TextAnchor::MiddleCenter;
    return text;
}

}  // namespace

void BuildEngineTestScene(Scene& scene) {
    // Camera: the level's view, 10.88 units wide.
    {
        auto& camera = scene.CreateObject("Main Camera");
        camera.tag = tags::MainCamera;
        auto& c = camera.AddComponent<Camera>();
        // The orthographic size is half the view's height: 5.44 * 9 / 16 = 3.06, which at 16:9
        // makes the view 6.12 high and 10.88 wide.
        c.orthographicSize = 5.44f * 9.0f / 16.0f;
        c.backgroundColor = {0.55f, 0.78f, 0.93f, 1};
    }

    // World: ground, one of each shape, a path.
    {
        auto& ground = scene.CreateObject("Ground");
        ground.transform().SetPosition({0, -2.3f, 0});
        auto& g = ground.AddComponent<SpriteRenderer>();
        g.sprite = Sprite::Rectangle("ground", {12, 0.8f});
        g.color = {0.42f, 0.3f, 0.2f, 1};

        // Shapes and colours are paired by index, so both arrays and the loop's bound of 6 must
        // change together. The star's points run round its outline, alternating tip and notch.
        const Sprite shapes[] = {
            Sprite::Rectangle("rectangle", {0.9f, 0.6f}),
            Sprite::RoundedRectangle("rounded", {0.9f, 0.6f}, 0.18f),
            Sprite::Circle("circle", 0.8f),
            Sprite::Triangle("triangle", {0.9f, 0.8f}),
            Sprite::Polygon("star", {{0, 0.5f},
                                     {0.12f, 0.15f},
                                     {0.48f, 0.15f},
                                     {0.2f, -0.07f},
                                     {0.3f, -0.42f},
                                     {0, -0.2f},
                                     {-0.3f, -0.42f},
                                     {-0.2f, -0.07f},
                                     {-0.48f, 0.15f},
                                     {-0.12f, 0.15f}}),
            Sprite::Polyline("zigzag",
                             {{-0.4f, -0.3f}, {-0.15f, 0.3f}, {0.1f, -0.3f}, {0.4f, 0.3f}}, 0.08f),
        };
        const Color colours[] = {{0.9f, 0.3f, 0.25f, 1},  {0.95f, 0.65f, 0.2f, 1},
                                 {0.3f, 0.7f, 0.35f, 1},  {0.25f, 0.5f, 0.9f, 1},
                                 {0.95f, 0.85f, 0.2f, 1}, {0.5f, 0.3f, 0.8f, 1}};
        for (int i = 0; i < 6; ++i) {
            auto& o = scene.CreateObject(shapes[i].name);
            // Six places 1.5 apart, from -3.75 to 3.75, centre the row on x = 0.
            o.transform().SetPosition({-3.75f + 1.5f * static_cast<float>(i), 0.4f, 0});
            auto& s = o.AddComponent<SpriteRenderer>();
            s.sprite = shapes[i];
            s.color = colours[i];
            s.sortingOrder = 1;
            // Neighbours turn in opposite directions: even indices at 45 degrees a second, odd
            // ones at -60.
            o.AddComponent<Spinner>().degreesPerSecond = i % 2 ? -60.0f : 45.0f;
        }

        auto& hero = scene.CreateObject("Hero");
        // Stands on the ground: its position of -2.3 plus half its height of 0.8 is -1.9.
        hero.transform().SetPosition({-3.2f, -1.9f, 0});
        hero.AddComponent<SkeletonAnimation>("hero", "Char20").SetAnimation(0, "idle", true);

        auto& path = scene.CreateObject("Path");
        auto& line = path.AddComponent<LineRenderer>();
        // Both ends count, so 20 steps of 0.45 give 21 points from x = -4.5 to 4.5. They trace an
        // arch, y = 0.4 - 0.08 * x * x, whose top is 0.4 in the middle and whose ends are at
        // -1.22.
        for (int i = 0; i <= 20; ++i) {
            float x = -4.5f + 0.45f * static_cast<float>(i);
            line.positions.push_back({x, -1.2f + 1.6f - 0.08f * x * x, 0});
        }
        line.startWidth = 0.06f;
        line.endWidth = 0.02f;
        line.color = {1, 1, 1, 0.8f};
    }

    // Interface: a title, a counting button, a radial and a linear fill, a scrolling strip.
    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    Transform& canvas = canvasObject.transform();
    {
        auto& title = MakeRect("Title", canvas, {0.5f, 1}, {0, -50}, {900, 60});
        auto& text = title.gameObject().AddComponent<Text>();
        text.text = "Lever Leap <color=#ffd24a>engine test</color>";
        text.fontSize = 40;
        text.alignment = TextAnchor::MiddleCenter;
    }
    {
        auto& rt = MakeRect("ClickButton", canvas, {0, 0}, {40, 40}, {280, 90});
        // With the pivot in the lower left corner, that corner sits 40 in from the canvas's left
        // and bottom edges.
        rt.pivot = {0, 0};
        auto& image = rt.gameObject().AddComponent<Image>();
        image.sprite = Sprite::RoundedRectangle("button", {280, 90}, 24);
        image.color = {0.95f, 0.55f, 0.15f, 1};
        auto& label = MakeLabel("Label", rt.transform(), "Clicks: 0", 32);
        label.color = kInk;
        auto& sound = rt.gameObject().AddComponent<AudioSource>();
        sound.clip = Audio::Clip("click");
        auto& button = rt.gameObject().AddComponent<Button>();
        Ref<Text> labelRef = label;
        Ref<AudioSource> soundRef = sound;
        // The counter is shared with the listener, which keeps it alive after this function
        // returns; a plain local captured by reference would be gone by the first click.
        auto clicks = std::make_shared<int>(0);
        // The Refs are captured by value and tested on each click, so an empty one skips its label
        // or sound while the count and the log line go on. The third click logs "ClickButton
        // clicked 3".
        button.onClick.AddListener([labelRef, soundRef, clicks] {
            ++*clicks;
            Log::Info("ClickButton clicked " + std::to_string(*clicks));
            if (labelRef) labelRef->text = "Clicks: " + std::to_string(*clicks);
            if (soundRef) soundRef->Play();
        });
    }
    {
        auto& rt = MakeRect("HeroCard", canvas, {0, 1}, {40, -40}, {140, 170});
        // The pivot is the upper left corner here, so the negative y moves the card down from the
        // canvas's top edge.
        rt.pivot = {0, 1};
        rt.gameObject().AddComponent<Image>().color = {1, 1, 1, 0.25f};
        auto& figureRect = MakeRect("Figure", rt.transform(), {0.5f, 0}, {0, 20}, {10, 10});
        auto& figure = figureRect.gameObject().AddComponent<SkeletonGraphic>("hero", "Char7");
        figure.scale = 120;
        figure.SetAnimation(0, "dance", true);
    }
    // Must come before the two blocks below, which store their fill images in it.
    auto& driver = canvasObject.AddComponent<FillDriver>();
    {
        auto& rt = MakeRect("Timer", canvas, {1, 1}, {-90, -90}, {110, 110});
        auto& back = rt.gameObject().AddComponent<Image>();
        back.sprite = Sprite::Circle("timer back", 110);
        back.color = {0, 0, 0, 0.35f};
        // The fill is 14 smaller than its back, so a dark rim 7 wide stays visible even when the
        // timer is full.
        auto& fillRect = MakeRect("Fill", rt.transform(), {0.5f, 0.5f}, {0, 0}, {96, 96});
        auto& fill = fillRect.gameObject().AddComponent<Image>();
        fill.sprite = Sprite::Circle("timer", 96);
        fill.type = ImageType::Filled;
        fill.fillMethod = FillMethod::Radial360;
        fill.fillOrigin = 2;
        fill.color = {1, 1, 1, 0.9f};
        driver.timer = fill;
    }
    {
        auto& rt = MakeRect("PowerBar", canvas, {0.5f, 0}, {0, 85}, {360, 36});
        auto& back = rt.gameObject().AddComponent<Image>();
        back.sprite = Sprite::RoundedRectangle("bar", {360, 36}, 18);
        back.color = {0, 0, 0, 0.4f};
        // The fill is inset by 4 on each side, and its corner radius is 4 smaller too, 14 against
        // 18, which keeps the border even round the corners.
        auto& fillRect = MakeRect("Fill", rt.transform(), {0.5f, 0.5f}, {0, 0}, {352, 28});
        auto& fill = fillRect.gameObject().AddComponent<Image>();
        fill.sprite = Sprite::RoundedRectangle("bar fill", {352, 28}, 14);
        fill.type = ImageType::Filled;
        fill.fillMethod = FillMethod::Horizontal;
        fill.color = {0.35f, 0.85f, 0.4f, 1};
        driver.power = fill;
    }
    {
        auto& rt = MakeRect("Strip", canvas, {1, 0}, {-30, 30}, {440, 130});
        auto& back = rt.gameObject().AddComponent<Image>();
        back.color = {0, 0, 0, 0.3f};
        auto& scroll = rt.gameObject().AddComponent<ScrollRect>();
        // Only sideways scrolling is left; the content is as high as the strip, so there is
        // nothing to scroll to vertically.
        scroll.vertical = false;
        // Twelve cards at a pitch of 110 plus a last gap of 10 make 1330, against a strip 440
        // wide, so 890 of it can be scrolled. Changing the number of cards means changing this
        // width and the loop together.
        auto& content =
            MakeRect("Content", rt.transform(), {0, 0.5f}, {0, 0}, {12 * 110 + 10, 130});
        content.pivot = {0, 0.5f};
        scroll.content = content;
        for (int i = 1; i <= 12; ++i) {
            // Each card is 100 wide with a gap of 10 before it: the first starts at 10, the
            // twelfth at 1220, ending at 1320.
            auto& card = MakeRect("Card " + std::to_string(i), content.transform(), {0, 0.5f},
                                  {10 + 110 * static_cast<float>(i - 1), 0}, {100, 110});
            card.pivot = {0, 0.5f};
            auto& image = card.gameObject().AddComponent<Image>();
            image.sprite = Sprite::RoundedRectangle("card", {100, 110}, 14);
            // The red part steps from 0.35 on card 1 to 0.55 on card 5, falls to 0.3 on card 6,
            // then repeats.
            image.color = {0.3f + 0.05f * static_cast<float>(i % 6), 0.45f, 0.85f, 1};
            MakeLabel("Label", card.transform(), std::to_string(i), 36);
        }
    }

    // Sound: the music loop.
    {
        auto& music = scene.CreateObject("Music");
        auto& source = music.AddComponent<AudioSource>();
        source.clip = Audio::Clip("music");
        source.loop = true;
        source.volume = 0.3f;
        // No Play is called here; starting the loop is left to the source itself.
        source.playOnAwake = true;
    }
}

}  // namespace leverleap
