#pragma once
// The little language skeletons are written in: bones, animations and skin shapes.

#include <initializer_list>
#include <utility>

#include "engine/anim/SkeletonData.h"

namespace engine::authoring {

/// Colours from 0-255 channels, the way artists give them.
constexpr Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1};
}

/// Adds a bone under a parent named earlier; returns its index.
int AddBone(SkeletonData& data, const char* name, const char* parent, Vec2 position, float rotation,
            float length);

/// Writes one animation: keys of bone turns (degrees over the setup pose) and moves.
class AnimationWriter {
public:
    AnimationWriter(SkeletonData& data, const char* name, float duration);
    ~AnimationWriter();
    AnimationWriter(const AnimationWriter&) = delete;
    AnimationWriter& operator=(const AnimationWriter&) = delete;

    AnimationWriter& Turn(const char* bone, std::initializer_list<std::pair<float, float>> keys);
    AnimationWriter& Move(const char* bone, std::initializer_list<std::pair<float, Vec2>> keys);

private:
    SkeletonData& m_data;
    Animation m_animation;
};

/// A shape on a bone, for skins.
Attachment Shape(const SkeletonData& data, const char* name, const char* bone, ShapeKind kind,
                 Vec2 center, Vec2 size, Color color, int order, float rotation = 0);
Attachment Line(const SkeletonData& data, const char* name, const char* bone,
                std::vector<Vec2> points, float width, Color color, int order);
Attachment Poly(const SkeletonData& data, const char* name, const char* bone, ShapeKind kind,
                std::vector<Vec2> points, Color color, int order);

}  // namespace engine::authoring
