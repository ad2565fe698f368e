#pragma once
// The trigger on the hero's foot that judges every landing: safe, on a lever's near edge,
// too close to its far end, on the weight end, on the finish.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace leverleap {

class Player;

class TriggerLever : public engine::Component {
public:
    /// The hero whose foot this is (set by the builder).
    engine::Ref<Player> player;
    /// The foot has touched a lever in this flight; cleared at each launch (NewFlight).
    bool checkLerver = false;
    /// The finish has been judged, a win or a death; set by LandOnFinish, never cleared in
    /// the scene run.
    bool check = false;
    /// The body hit the finish outside its span: the finish can no longer be won; set by
    /// MissedTheFinish only.
    bool checkDieBefore = false;
    /// The hero's body struck the finish platform's side, his foot outside its span (Player):
    /// a later touch of the finish wins nothing.
    void MissedTheFinish() { checkDieBefore = true; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// The hero is launched: the foot has touched no lever in this flight yet.
    void NewFlight() { checkLerver = false; }

private:
    void LandOnFinish(engine::GameObject& finish);
    void LandOnLever(engine::GameObject& part);
    void WinLevel(engine::GameObject& finish);
};

}  // namespace leverleap
