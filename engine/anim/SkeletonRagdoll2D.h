#pragma once
// A skeleton thrown as a ragdoll: a body per bone, held together by limited hinges, and the
// skeleton following the bodies; then blended back to its animation.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class BoxCollider2D;
class GameObject;
class Rigidbody2D;
class SkeletonComponent;

/// Sits beside a SkeletonComponent. Apply makes, from the starting bone down (stop bones
/// and what hangs from them excepted), one object per bone with a Rigidbody2D and a box
/// along the bone, under a root object of its own "<name> Ragdoll"; each bone is hinged to
/// its parent's body with a turn limit, and the bones never collide with one another. From
/// then on the skeleton's pose is `mix` of the way from its animation to the bodies.
///
/// Prepare (or prepareAtStart) makes those objects and bodies ahead, out of the
/// simulation: Apply then only places them on the pose, takes them into the world at rest
/// and hinges them, and Remove takes them out again and keeps them for the next Apply.
class SkeletonRagdoll2D : public Component {
public:
    std::string startingBoneName = "hip";
    std::vector<std::string> stopBoneNames;
    /// Width of each bone's box, world units.
    float thickness = 0.08f;
    /// How far each hinge turns either way from the pose at Apply, degrees.
    float rotationLimit = 20;
    /// Mass of the starting bone's body; each bone further down weighs this share of its
    /// parent's.
    float rootMass = 20;
    float massFalloffFactor = 0.4f;
    float gravityScale = 1;
    int colliderLayer = 0;
    /// The starting bone's body is kinematic: the ragdoll hangs from it.
    bool pinStartBone = false;
    /// 1 follows the bodies, 0 the animation.
    float mix = 1;
    /// Set by Apply. Remove leaves it set: the owner clears it once the figure is back on
    /// its feet, so that a second blow meanwhile does not throw him again.
    bool applied = false;
    /// Start prepares the bodies (Prepare), so that no Apply makes any.
    bool prepareAtStart = false;
    /// Called once the bones' objects are made (by each Apply that makes them, or by
    /// Prepare), with the starting bone's object, for what its owner hangs on the thrown
    /// body (components that answer its contacts).
    std::function<void(GameObject& startBone)> onApplied;

    void Start() override;

    /// Makes the bones' objects, bodies and boxes now, out of the simulation, for the
    /// Applies to come. Does nothing once they are made.
    void Prepare();
    /// Throws the skeleton as a ragdoll from its current pose, at rest; mix becomes 1.
    /// Does nothing while the bodies of an earlier Apply are in the world.
    void Apply();
    /// Takes the bodies out of the world at once (unless prepared, they are freed at the
    /// end of the frame); the skeleton goes back to its animation.
    void Remove();
    /// Whether the bodies are in the world (between Apply and Remove).
    bool isBuilt() const { return m_thrown; }
    /// Whether bodies made ahead wait out of the world for the next Apply.
    bool isPrepared() const { return m_prepared && m_container; }

    /// The starting bone's body; nullptr when not built.
    Rigidbody2D* RootRigidbody() const;
    /// Where the skeleton's object would stand for its starting bone to be where that
    /// bone's body now is.
    Vec3 EstimatedSkeletonPosition() const;
    /// Moves the skeleton's object; the bodies stay where they are.
    void SetSkeletonPosition(Vec3 worldPosition);
    /// Moves mix smoothly to target over duration seconds of scaled time; awaitable
    /// (co_await ragdoll.SmoothMix(0, 0.5f)) or started as a routine. Ends at once if this
    /// component is destroyed.
    Routine SmoothMix(float target, float duration);
    /// The bone bodies, starting bone first.
    std::vector<Rigidbody2D*> bodies() const;

    void OnDestroy() override;

    // Called by the skeleton after it has posed its animation.
    void FollowBodies(SkeletonComponent& skeleton);

private:
    struct RagdollBone {
        int bone;
        int parent;  // index in m_bones; -1 for the starting bone
        Ref<Rigidbody2D> body;
        Ref<BoxCollider2D> box;
    };
    SkeletonComponent* FindSkeleton(int& start);
    /// Makes the bones' objects, bodies and boxes on the skeleton's current pose.
    void MakeBodies(SkeletonComponent& skeleton, int start, bool simulated);
    /// Puts made bodies on the skeleton's current pose, at rest, into the world.
    void PlaceBodies(SkeletonComponent& skeleton);
    void Hinge(SkeletonComponent& skeleton);
    void DestroyContainer();

    std::vector<RagdollBone> m_bones;  // parents first
    bool m_thrown = false;
    bool m_prepared = false;
    Ref<GameObject> m_container;
    Ref<SkeletonComponent> m_skeleton;
    Vec2 m_rootOffset;  // the starting bone's offset from the object at Apply, world units
};

}  // namespace engine
