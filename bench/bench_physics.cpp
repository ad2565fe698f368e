// The cost of a physics step in a level-sized world: one ragdoll, 20 levers rocking on
// their pivots and 10 loose boxes tumbling over them. Our fixed step (bodies following
// their transforms, the Box2D step, transforms written back, contacts delivered to the
// components that listen) next to a raw b2World::Step of a copy of the same bodies.
// Each run simulates 2 s (100 steps) from the same start; the counter is the time per step.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "WorldCopy.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRagdoll2D.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/scenes/GameContent.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr int kLevers = 20;
constexpr int kLooseBodies = 10;
constexpr int kStepsPerRun = 100;
constexpr float kStep = 0.02f;

// Levers rock +-20 degrees every 1.5 s, the way tweens tip them.
float LeverAngle(int lever, float t) {
    return 20 * std::sin(2 * engine::Mathf::PI * t / 1.5f + static_cast<float>(lever));
}
float LeverTurnRate(int lever, float t) {  // radians per second
    return 20 * engine::Mathf::Deg2Rad * (2 * engine::Mathf::PI / 1.5f) *
           std::cos(2 * engine::Mathf::PI * t / 1.5f + static_cast<float>(lever));
}

// Hears every contact, as the hero's and the levers' components do.
struct Listener : engine::Component {
    void OnCollisionEnter2D(engine::Collision2D& c) override { heard += c.contactCount(); }
    void OnCollisionStay2D(engine::Collision2D& c) override { heard += c.contactCount(); }
    void OnCollisionExit2D(engine::Collision2D&) override { ++heard; }
    void OnTriggerEnter2D(engine::Collider2D&) override { ++heard; }
    long heard = 0;
};

engine::BoxCollider2D& Box(const char* name, engine::Transform* parent, Vec2 at, Vec2 size) {
    GameObject& o = GameObject::Create(name, parent);
    o.transform().SetLocalPosition({at.x, at.y, 0});
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    return box;
}

struct Level {
    std::vector<engine::Transform*> levers;
};

Level BuildLevel() {
    Level level;
    Box("Ground", nullptr, {25, -0.5f}, {70, 1});
    for (int i = 0; i < kLevers; ++i) {
        GameObject& lever = GameObject::Create("Lever");
        lever.transform().SetPosition({2.5f * static_cast<float>(i), 1, 0});
        lever.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        Box("Lever0", &lever.transform(), {-0.7f, 0}, {0.6f, 0.2f});
        Box("LeverCenter", &lever.transform(), {0, 0}, {0.8f, 0.2f});
        Box("LeverDie", &lever.transform(), {0.7f, 0}, {0.6f, 0.2f})
            .gameObject()
            .AddComponent<Listener>();
        level.levers.push_back(&lever.transform());
    }
    for (int i = 0; i < kLooseBodies; ++i) {
        auto& box = Box("stone", nullptr,
                        {5.0f * static_cast<float>(i) + 0.3f, 3 + 0.5f * static_cast<float>(i % 3)},
                        {0.4f, 0.4f});
        box.gameObject().AddComponent<engine::Rigidbody2D>().SetMass(2);
        box.gameObject().AddComponent<Listener>();
    }
    leverleap::RegisterGameContent();  // the hero's skeleton
    GameObject& hero = GameObject::Create("hero");
    hero.transform().SetPosition({25, 2.5f, 0});
    hero.AddComponent<engine::SkeletonAnimation>("hero", "Char20");
    auto& ragdoll = hero.AddComponent<engine::SkeletonRagdoll2D>();
    ragdoll.Apply();
    ragdoll.RootRigidbody()->SetVelocity({-10, 5});
    return level;
}

void BM_EngineFixedStep(benchmark::State& state) {
    long heard = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto runner = std::make_unique<engine::HeadlessRunner>();
        Level level = BuildLevel();
        state.ResumeTiming();
        for (int step = 0; step < kStepsPerRun; ++step) {
            float t = kStep * static_cast<float>(step);
            for (int i = 0; i < kLevers; ++i)
                level.levers[static_cast<size_t>(i)]->SetEulerAngles({0, 0, LeverAngle(i, t)});
            engine::Physics2D::Step(kStep);
        }
        state.PauseTiming();
        for (auto* l : GameObject::Find("stone")->GetComponents<Listener>()) heard += l->heard;
        runner.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(heard);
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kStepsPerRun),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFixedStep)->Unit(benchmark::kMillisecond);

void BM_RawBox2DStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto runner = std::make_unique<engine::HeadlessRunner>();
        BuildLevel();
        std::vector<b2Body*> levers;
        auto world = leverleap::bench::CopyWorld(engine::PhysicsWorld::Get().world(), &levers);
        state.ResumeTiming();
        for (int step = 0; step < kStepsPerRun; ++step) {
            float t = kStep * static_cast<float>(step);
            // The turn our step gives a lever to follow its transform.
            for (size_t i = 0; i < levers.size(); ++i)
                levers[i]->SetAngularVelocity(LeverTurnRate(static_cast<int>(i), t));
            world->Step(kStep, 8, 3);
        }
        state.PauseTiming();
        world.reset();
        runner.reset();
        state.ResumeTiming();
    }
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kStepsPerRun),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RawBox2DStep)->Unit(benchmark::kMillisecond);

}  // namespace
