#pragma once
// The conveyor belt of the heroes screen: while the strip of cards stands still, the first
// hero under the spotlight dances in its light; a drag sends every hero back to idling and
// puts the light out until the strip stops again. When the player lets go, the belt glides
// onto the card nearest the light (the way a flick was heading), so it never rests between
// two cards.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class ConveyorController : public engine::Component {
public:
    /// Interface units per world unit on the heroes screen: the belt's distances (the light's
    /// reach, the stop test, the won hero's rise) are world units.
    static constexpr float kUnitsPerWorldUnit = 100;
    /// The x of an object in world units: an interface object's pivot on its canvas, else
    /// its world position.
    static float WorldX(const engine::Transform& t);

    /// The live belt; set when it is created unless a live one exists.
    static inline engine::Ref<ConveyorController>& instance = sceneContext.parts.conveyorController;

    // Set by the builder.
    /// The strip's scroll view, watched for drags by Update(); set by BuildHeroesScreen.
    engine::Ref<engine::ScrollRect> shopScrollRect;
    /// Parent of the cards (ItemShop), in the strip's order; each card's iconPack is its hero
    /// figure.
    engine::Ref<engine::Transform> content;
    /// The moving content, whose position tells whether the strip has stopped.
    engine::Ref<engine::RectTransform> scollView;
    /// Where the spotlight stands (the screen's posLight); set by BuildHeroesScreen.
    engine::Ref<engine::Transform> posLighting;
    /// The light cone, faded in by OnLighting(), out by OffLighting(); set by BuildHeroesScreen.
    engine::Ref<engine::Image> lighting;
    /// The sparkles in the light, shown 0.3 s after OnLighting(); set by BuildHeroesScreen.
    engine::Ref<engine::GameObject> particleLighting;

    /// From the start of a drag until the strip is seen still again: nobody dances.
    bool checkDance = false;
    /// Nodance has run and no hero has danced since.
    bool checkNodance = false;
    /// A hero has danced since the last Nodance.
    bool check = false;
    /// While true the belt follows the strip's first card.
    bool isRandomMove = false;
    /// How long the glide onto the nearest card takes after a drag, in seconds.
    float snapSeconds = 0.3f;
    /// How far ahead (seconds of the release's speed) a flick chooses its card.
    float flickLookAhead = 0.15f;

    /// The start of a drag of the strip: every hero idles, the light goes out.
    void Nodance();
    /// The first card whose hero stands under the light dances, once per stop.
    void Dance();
    /// The belt follows the first card for a moment.
    void Conveyor();
    void OnLighting();
    void OffLighting();
    /// Starts the glide that puts the figure nearest the light (after the flick's look-ahead)
    /// under it.
    void SnapToNearest();
    /// True while the belt glides onto a card.
    bool isSnapping() const { return m_snapping; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Samples the strip every 0.01 s; two samples less than 0.2 apart mean it stands still.
    engine::Routine WatchForStop();
    void StepSnap();
    /// The strip was being dragged on the last frame; written by Update().
    bool m_wasDragging = false;
    /// A glide is running; set by SnapToNearest(), cleared by StepSnap() and a new drag.
    bool m_snapping = false;
    /// Glide from and to strip x (interface units), by SnapToNearest(); seconds in, by StepSnap().
    float m_snapFrom = 0, m_snapTo = 0, m_snapElapsed = 0;
};

}  // namespace leverleap
