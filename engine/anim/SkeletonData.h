#pragma once
// What a skeleton is made of, as plain data: bones in their setup pose, skins (colours and
// the shapes drawn on the bones) and animations (keyframed bone turns and moves). A game
// registers its skeletons by name; each is built the first time it is looked up.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A bone in its setup pose. Bones are listed parents first.
struct BoneData {
    std::string name;
    int parent = -1;     // index, -1 for the root
    Vec2 position;       // in the parent's space, where the bone starts
    float rotation = 0;  // degrees, relative to the parent
    float length = 0;    // along the bone's x axis
};

/// The shapes a renderer knows how to draw.
enum class ShapeKind { Rectangle, RoundedRectangle, Circle, Triangle, Polygon, Polyline };

/// A shape fixed to a bone, in the bone's space (x along the bone, y to its left).
/// Rectangles, rounded rectangles and circles use centre, size (a circle's is its diameter)
/// and rotation; triangles, polygons and polylines use points.
struct Attachment {
    std::string name;
    int bone = 0;
    ShapeKind shape = ShapeKind::Rectangle;
    Vec2 center;
    Vec2 size;
    float rotation = 0;  // degrees
    std::vector<Vec2> points;
    Color color;
    float lineWidth = 0;  // of polylines, world units
    int order = 0;        // drawing order: lower first
};

/// The colours a skin is known by.
struct SkinColors {
    Color body;     // limbs and torso
    Color head;     // face
    Color outline;  // eyes and outlines
    Color accent;   // accessories
};

/// A look of the skeleton: its colours and every shape to draw, in drawing order.
struct Skin {
    std::string name;
    SkinColors colors;
    std::vector<Attachment> attachments;
    /// The accessories that set this skin apart (hats, scarves, masks...), by name.
    std::vector<std::string> accessories;
};

/// Keys of one bone property over time; values between keys are linear.
template <class T>
struct Timeline {
    int bone = 0;
    struct Key {
        float time;
        T value;
    };
    std::vector<Key> keys;  // in time order
    T Sample(float time) const;
};

/// Turns (degrees, added to the setup rotation) and moves (added to the setup position).
struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Vec2>> translations;
};

struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<Skin> skins;  // the first is the default
    std::vector<Animation> animations;

    /// Index of a bone, or -1.
    int FindBone(std::string_view bone) const;
    const Skin* FindSkin(std::string_view skin) const;
    const Animation* FindAnimation(std::string_view animation) const;
};

/// Makes a skeleton known by name; build runs once, at the first FindSkeletonData of it, and
/// the data never changes after. A name registered again keeps its first builder.
void RegisterSkeletonData(const std::string& name, std::function<SkeletonData()> build);
/// A registered skeleton, built on first use; nullptr for an unknown name.
const SkeletonData* FindSkeletonData(std::string_view name);

template <class T>
T Timeline<T>::Sample(float time) const {
    if (keys.empty()) return T{};
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time < keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float t = (time - a.time) / (b.time - a.time);
            return a.value + (b.value - a.value) * t;
        }
    }
    return keys.back().value;
}

}  // namespace engine
