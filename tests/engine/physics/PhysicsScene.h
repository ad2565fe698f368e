#pragma once
// Small builders for physics tests: boxes with or without a body, and a component that
// writes down every contact hook it hears.

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {

/// A box collider of this size centred at a point; static unless a body is added.
inline engine::BoxCollider2D& MakeBox(const std::string& name, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& o = engine::GameObject::Create(name);
    o.transform().SetPosition({at.x, at.y, 0});
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    return box;
}

/// A dynamic 1 x 1 box with a body.
inline engine::Rigidbody2D& MakeBody(const std::string& name, engine::Vec2 at,
                                     engine::Vec2 size = {1, 1}) {
    engine::BoxCollider2D& box = MakeBox(name, at, size);
    return box.gameObject().AddComponent<engine::Rigidbody2D>();
}

/// Writes "Enter other", "Stay other", "Exit other", "TriggerEnter other" and
/// "TriggerExit other" for every hook it hears, with the other object's name.
class ContactLog : public engine::Component {
public:
    void OnCollisionEnter2D(engine::Collision2D& c) override { Note("Enter", c); }
    void OnCollisionStay2D(engine::Collision2D& c) override { Note("Stay", c); }
    void OnCollisionExit2D(engine::Collision2D& c) override { Note("Exit", c); }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        lines.push_back("TriggerEnter " + other.gameObject().name);
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        lines.push_back("TriggerExit " + other.gameObject().name);
    }

    /// The lines with consecutive repeats of a line folded into one ("Stay ground" once
    /// for a run of stays), so tests can read the sequence.
    std::vector<std::string> Sequence() const {
        std::vector<std::string> folded;
        for (const std::string& l : lines)
            if (folded.empty() || folded.back() != l) folded.push_back(l);
        return folded;
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : lines) n += l == line;
        return n;
    }

    std::vector<std::string> lines;
    std::vector<engine::ContactPoint2D> lastPoints;
    std::string lastTag, lastParent;

private:
    void Note(const char* what, engine::Collision2D& c) {
        lines.push_back(std::string(what) + " " + c.gameObject().name);
        lastPoints = c.contacts();
        lastTag = c.gameObject().tag;
        engine::Transform* parent = c.gameObject().transform().parent();
        lastParent = parent ? parent->gameObject().name : "";
    }
};

}  // namespace leverleap::testing
