#include "engine/platform/SdlRenderer.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/Font.h"

namespace engine {

namespace {
constexpr long kTextFramesKept = 3;
// A layer's copy unused this many frames (its layer gone or out of view) is let go.
constexpr long kLayerFramesKept = 3;

// Destroys the textures of a map's entries unused for more than `frames` frames.
template <class Map>
void LetGoUnused(Map& kept, long frame, long frames) {
    std::erase_if(kept, [&](auto& entry) {
        if (frame - entry.second.lastUsed <= frames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

// Whether six points are two triangles that tile an upright rectangle with its corners on
// whole pixels (in any order of their corners), and if so its box: the triangle filler
// covers exactly the pixels of that box, once each.
bool UprightRectangle(const std::vector<Vec2>& points, SDL_Rect& box) {
    constexpr float kSnap = 1e-3f;
    if (points.size() != 6) return false;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const float corners[] = {x0, x1, y0, y1};
    for (float v : corners)
        if (!(std::fabs(v - std::round(v)) < kSnap) || std::fabs(v) > 1e6f) return false;
    if (!(x1 - x0 >= 1) || !(y1 - y0 >= 1)) return false;
    // Each triangle takes three different corners (bit 0: right, bit 1: bottom) and leaves
    // one out; the two tile the box when the corners they leave out are opposite.
    int missing[2];
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (int k = 0; k < 3; ++k) {
            const Vec2 p = points[static_cast<size_t>(t) * 3 + static_cast<size_t>(k)];
            const bool left = std::fabs(p.x - x0) < kSnap, right = std::fabs(p.x - x1) < kSnap;
            const bool top = std::fabs(p.y - y0) < kSnap, bottom = std::fabs(p.y - y1) < kSnap;
            if (!(left || right) || !(top || bottom)) return false;
            seen |= 1 << ((right ? 1 : 0) | (bottom ? 2 : 0));
        }
        if (std::popcount(static_cast<unsigned>(seen)) != 3) return false;
        missing[t] = std::countr_zero(static_cast<unsigned>(~seen & 0xf));
    }
    if ((missing[0] ^ missing[1]) != 3) return false;
    box = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
           static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
    return true;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {
    SetBlend(SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    m_software = known && info.name && std::string_view(info.name) == "software";
    if (known && info.max_texture_width > 0)
        m_largestCopy = std::min(m_largestCopy, info.max_texture_width);
    if (known && info.max_texture_height > 0)
        m_largestCopy = std::min(m_largestCopy, info.max_texture_height);
}

void SdlRenderer::SetBlend(int mode) {
    if (mode == m_blend) return;
    m_blend = mode;
    SDL_SetRenderDrawBlendMode(m_renderer, static_cast<SDL_BlendMode>(mode));
}

void SdlRenderer::DrawPendingTriangles() {
    if (m_pending.empty()) return;
    SetBlend(m_pendingBlend);
    SDL_RenderGeometry(m_renderer, nullptr, m_pending.data(), static_cast<int>(m_pending.size()),
                       nullptr, 0);
    m_pending.clear();
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, text] : m_texts) SDL_DestroyTexture(text.texture);
    for (auto& [key, layer] : m_layers) SDL_DestroyTexture(layer.texture);
    for (auto& [key, fill] : m_fills) SDL_DestroyTexture(fill.texture);
    DropKept();
    DropFrameTexture();
}

void SdlRenderer::DropKept() {
    if (m_kept) SDL_DestroyTexture(m_kept);
    m_kept = nullptr;
    m_layersInKept.clear();
}

FrameSize SdlRenderer::frameSize() const {
    return m_frameTexture ? m_frameSize : windowSize();
}

// Read between frames: while the frame texture is the target, SDL gives its size instead.
FrameSize SdlRenderer::windowSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {w, h};
}

Vec2 SdlRenderer::outputSize() const {
    const FrameSize size = frameSize();
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void SdlRenderer::DropFrameTexture() {
    if (!m_frameTexture) return;
    DropKept();
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_DestroyTexture(m_frameTexture);
    m_frameTexture = nullptr;
}

bool SdlRenderer::ShowFrameAt(FrameSize frame, Rect placement) {
    DrawPendingTriangles();
    const FrameSize window = windowSize();
    if (frame == window && placement.x == 0 && placement.y == 0 &&
        placement.width == static_cast<float>(window.width) &&
        placement.height == static_cast<float>(window.height)) {
        DropFrameTexture();
        return true;
    }
    m_placement = placement;
    if (m_frameTexture && frame == m_frameSize) return true;
    DropFrameTexture();
    if (frame.width <= 0 || frame.height <= 0 || !SDL_RenderTargetSupported(m_renderer))
        return false;
    m_frameTexture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, frame.width, frame.height);
    if (!m_frameTexture) return false;
    // Opaque when shown, whatever alpha the blending left; smooth when scaled.
    SDL_SetTextureBlendMode(m_frameTexture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(m_frameTexture, SDL_ScaleModeLinear);
    m_frameSize = frame;
    return true;
}

// The clear waits for the frame's first drawing: a kept copy shown first covers the whole
// frame, and a full-frame fill under it would be work nobody sees.
void SdlRenderer::Clear(Color c) {
    DrawPendingTriangles();
    SDL_SetRenderTarget(m_renderer, m_frameTexture);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clear = {Channel(c.r), Channel(c.g), Channel(c.b)};
    m_clearPending = true;
}

void SdlRenderer::ClearIfPending() {
    if (!m_clearPending) return;
    m_clearPending = false;
    SDL_Rect clip;
    SDL_RenderGetClipRect(m_renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(m_renderer);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, m_clear.r, m_clear.g, m_clear.b, 255);
    SDL_RenderClear(m_renderer);
    if (clipped) SDL_RenderSetClipRect(m_renderer, &clip);
}

void SdlRenderer::DrawKept(uint64_t key, bool keep, const std::function<void()>& draw) {
    DrawPendingTriangles();
    const FrameSize size = frameSize();
    auto show = [&] {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_RenderCopy(m_renderer, m_kept, nullptr, nullptr);
    };
    if (m_kept && m_keptKey == key && m_keptSize == size) {
        m_clearPending = false;  // the copy, opaque, covers the whole frame
        show();
        for (uint64_t layer : m_layersInKept)
            if (auto found = m_layers.find(layer); found != m_layers.end())
                found->second.lastUsed = m_frame;
        return;
    }
    if (!keep || !SDL_RenderTargetSupported(m_renderer)) {
        draw();  // cleared first, at its first drawing
        return;
    }
    if (!m_kept || m_keptSize != size) {
        DropKept();
        m_kept = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   size.width, size.height);
        if (!m_kept) {
            draw();
            return;
        }
        // Written over the frame as it is: the copy is the frame up to this point.
        SDL_SetTextureBlendMode(m_kept, SDL_BLENDMODE_NONE);
        m_keptSize = size;
    }
    if (SDL_SetRenderTarget(m_renderer, m_kept) != 0) {
        SDL_SetRenderTarget(m_renderer, m_frameTexture);
        DropKept();
        draw();
        return;
    }
    m_clearPending = false;  // the copy is cleared instead, and then covers the whole frame
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, m_clear.r, m_clear.g, m_clear.b, 255);
    SDL_RenderClear(m_renderer);
    m_layersInKept.clear();
    m_drawingKept = true;
    draw();
    m_drawingKept = false;
    DrawPendingTriangles();
    SDL_SetRenderTarget(m_renderer, m_frameTexture);
    m_keptKey = key;
    show();
}

void SdlRenderer::DrawLayer(uint64_t layer, uint64_t key, Rect box, Vec2 at,
                            const std::function<void(Vec2)>& draw) {
    DrawPendingTriangles();
    if (m_drawingKept) m_layersInKept.push_back(layer);
    const Vec2 origin{std::round(at.x), std::round(at.y)};
    const int ox = static_cast<int>(origin.x), oy = static_cast<int>(origin.y);
    const FrameSize frame = frameSize();
    // The box in whole pixels, and the part of it on the frame, in the layer's own pixels.
    const int x0 = static_cast<int>(std::floor(std::max(box.x, -1e7f))),
              y0 = static_cast<int>(std::floor(std::max(box.y, -1e7f)));
    const int x1 = static_cast<int>(std::ceil(std::min(box.xMax(), 1e7f))),
              y1 = static_cast<int>(std::ceil(std::min(box.yMax(), 1e7f)));
    const int vx0 = std::max(x0, -ox), vx1 = std::min(x1, frame.width - ox);
    const int vy0 = std::max(y0, -oy), vy1 = std::min(y1, frame.height - oy);
    if (vx1 <= vx0 || vy1 <= vy0) return;  // nothing of it on the frame
    auto found = m_layers.find(layer);
    const bool held = found != m_layers.end() && found->second.texture &&
                      found->second.key == key && found->second.x <= vx0 &&
                      found->second.y <= vy0 && found->second.x + found->second.width >= vx1 &&
                      found->second.y + found->second.height >= vy1;
    if (!held && (frame.width > m_largestCopy || frame.height > m_largestCopy ||
                  !SDL_RenderTargetSupported(m_renderer))) {
        draw(origin);
        return;
    }
    ClearIfPending();
    KeptLayerCopy& copy = m_layers[layer];
    copy.lastUsed = m_frame;
    // A key that changed since the layer's last frame (the view's scale while it zooms, or
    // a tile swapped) is drawn straight: a copy is made when the layer is first seen and
    // once a new key has held for a frame, so a layer whose key changes every frame costs
    // its drawing, not a copy's as well.
    const bool steady = !copy.seen || copy.lastKey == key;
    copy.seen = true;
    copy.lastKey = key;
    if (!held && !steady) {
        DrawStraight(x0, y0, x1 - x0, y1 - y0, origin, draw);
        return;
    }
    if (!held) {
        // The copy covers the part on the frame and a margin around it, a quarter of the
        // frame a side (less where that would pass the largest copy made): a layer wider
        // than the view (a backdrop of tiles) keeps a texture of about one and a half views
        // rather than its whole width, and is drawn again once the view leaves that part.
        // Travelling on from a copy, the margin lies mostly ahead.
        auto marginOf = [&](int side) {
            return std::max(0, std::min(side / 4, (m_largestCopy - side) / 2));
        };
        auto cover = [&](int v0, int v1, int lo, int hi, int side, int was0, int was1, bool had) {
            const int margin = marginOf(side);
            int before = margin, after = margin;
            if (had && v1 > was1) before = margin / 4, after = 2 * margin - before;
            if (had && v0 < was0) after = margin / 4, before = 2 * margin - after;
            return std::pair{std::max(lo, v0 - before), std::min(hi, v1 + after)};
        };
        const bool had = copy.texture != nullptr;
        const auto [cx0, cx1] =
            cover(vx0, vx1, x0, x1, frame.width, copy.x, copy.x + copy.width, had);
        const auto [cy0, cy1] =
            cover(vy0, vy1, y0, y1, frame.height, copy.y, copy.y + copy.height, had);
        const int width = cx1 - cx0, height = cy1 - cy0;
        // A texture that holds the new part is drawn into again, not made anew.
        if (copy.texture && (copy.textureWidth < width || copy.textureHeight < height)) {
            SDL_DestroyTexture(copy.texture);
            copy.texture = nullptr;
        }
        if (!copy.texture) {
            // As large as any part the frame's size asks for, so that those that follow fit.
            const int w = std::max(width,
                                   std::min(x1 - x0, frame.width + 2 * marginOf(frame.width))),
                      h = std::max(height,
                                   std::min(y1 - y0, frame.height + 2 * marginOf(frame.height)));
            copy.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, w, h);
            if (!copy.texture) {
                m_layers.erase(layer);
                draw(origin);
                return;
            }
            SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
            copy.textureWidth = w;
            copy.textureHeight = h;
            ++m_layerTexturesMade;
        }
        SDL_Texture* target = SDL_GetRenderTarget(m_renderer);
        if (SDL_SetRenderTarget(m_renderer, copy.texture) != 0) {
            SDL_SetRenderTarget(m_renderer, target);
            SDL_DestroyTexture(copy.texture);
            m_layers.erase(layer);
            draw(origin);
            return;
        }
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_renderer);
        // Drawn around the box's corner, every point at or right of and below it, and
        // placed by the viewport: SDL takes a point's whole pixels towards zero before adding
        // the viewport's, so the pixels are those of the whole box's copy, whatever part of
        // it this copy holds.
        const SDL_Rect view{x0 - cx0, y0 - cy0, x1 - x0, y1 - y0};
        SDL_RenderSetViewport(m_renderer, &view);
        draw({-static_cast<float>(x0), -static_cast<float>(y0)});
        DrawPendingTriangles();
        SDL_RenderSetViewport(m_renderer, nullptr);
        SDL_SetRenderTarget(m_renderer, target);
        SDL_RenderSetClipRect(m_renderer, nullptr);
        ++m_layerCopiesDrawn;
        copy.key = key;
        copy.x = cx0;
        copy.y = cy0;
        copy.width = width;
        copy.height = height;
    }
    // Only the part on the frame is copied.
    const SDL_Rect from{vx0 - copy.x, vy0 - copy.y, vx1 - vx0, vy1 - vy0};
    const SDL_Rect to{ox + vx0, oy + vy0, vx1 - vx0, vy1 - vy0};
    SDL_RenderCopy(m_renderer, copy.texture, &from, &to);
}

long SdlRenderer::layerCopyPixels() const {
    long pixels = 0;
    for (const auto& [name, copy] : m_layers)
        if (copy.texture) pixels += static_cast<long>(copy.textureWidth) * copy.textureHeight;
    return pixels;
}

// The layer's shapes drawn into the frame with the points a copy of its box would be drawn
// with, the box's corner placed by the viewport: SDL adds the viewport's whole pixels after
// rounding each point, so the pixels are those the copy would show there.
void SdlRenderer::DrawStraight(int x, int y, int width, int height, Vec2 origin,
                               const std::function<void(Vec2)>& draw) {
    if (SDL_RenderIsClipEnabled(m_renderer)) {  // a clip would move with the viewport
        draw(origin);
        return;
    }
    const SDL_Rect view{static_cast<int>(origin.x) + x, static_cast<int>(origin.y) + y, width,
                        height};
    SDL_RenderSetViewport(m_renderer, &view);
    draw({-static_cast<float>(x), -static_cast<float>(y)});
    DrawPendingTriangles();
    SDL_RenderSetViewport(m_renderer, nullptr);
}

// A copy of a texture of the colour, blended with the alpha; false when the renderer cannot
// make one.
bool SdlRenderer::BlendRectangle(int x, int y, int width, int height, uint32_t rgb, uint8_t alpha) {
    const FrameSize frame = frameSize();
    width = std::min(width, frame.width - x);
    height = std::min(height, frame.height - y);
    if (x < 0 || y < 0 || width <= 0 || height <= 0) return false;  // the filler clips it
    auto found = m_fills.find(rgb);
    if (found == m_fills.end()) {
        // A colour's texture that no shape has used this frame takes the new colour: a
        // colour that changes from frame to frame fills one texture again rather than
        // making one a frame.
        ColourFill spare;
        for (auto other = m_fills.begin(); other != m_fills.end(); ++other)
            if (other->second.lastUsed != m_frame) {
                spare = other->second;
                m_fills.erase(other);
                break;
            }
        spare.filled = false;
        found = m_fills.emplace(rgb, spare).first;
    }
    ColourFill& fill = found->second;
    fill.lastUsed = m_frame;
    if (!fill.texture || fill.width < width || fill.height < height) {
        if (fill.texture) SDL_DestroyTexture(fill.texture);
        fill.width = std::max(fill.width, width);
        fill.height = std::max(fill.height, height);
        // No alpha of its own: the blitter's fast path blends one alpha for the whole copy.
        fill.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_STREAMING, fill.width, fill.height);
        fill.filled = false;
        if (fill.texture) SDL_SetTextureBlendMode(fill.texture, SDL_BLENDMODE_BLEND);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (!fill.texture ||
        (!fill.filled && SDL_LockTexture(fill.texture, nullptr, &pixels, &pitch) != 0)) {
        if (fill.texture) SDL_DestroyTexture(fill.texture);
        m_fills.erase(found);
        return false;
    }
    if (!fill.filled) {
        for (int row = 0; row < fill.height; ++row) {
            auto* line = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) +
                                                     static_cast<ptrdiff_t>(row) * pitch);
            std::fill(line, line + fill.width, rgb);
        }
        SDL_UnlockTexture(fill.texture);
        fill.filled = true;
    }
    DrawPendingTriangles();
    SDL_SetTextureAlphaMod(fill.texture, alpha);
    const SDL_Rect from{0, 0, width, height}, to{x, y, width, height};
    return SDL_RenderCopy(m_renderer, fill.texture, &from, &to) == 0;
}

void SdlRenderer::FillTriangles(const std::vector<Vec2>& points, Color c) {
    if (points.size() < 3) return;
    ClearIfPending();
    SDL_Color colour{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    // On the software renderer, a translucent upright rectangle (a cover over the whole
    // screen as it fades) is a blended copy of a texture of its colour.
    SDL_Rect box;
    if (m_software && colour.a > 0 && colour.a < 255 && UprightRectangle(points, box) &&
        BlendRectangle(box.x, box.y, box.w, box.h,
                       (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | colour.b, colour.a))
        return;
    // An opaque shape blended looks the same as one written over, but the software
    // renderer blends a triangle by filling a scratch surface the size of its box and
    // blitting that: for the sky and the hills, a full screen of blending per triangle.
    const int blend = colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (blend != m_pendingBlend) DrawPendingTriangles();
    m_pendingBlend = blend;
    const size_t count = points.size() - points.size() % 3;
    for (size_t i = 0; i < count; ++i)
        m_pending.push_back({{points[i].x, points[i].y}, colour, {0, 0}});
}

void SdlRenderer::DrawText(std::string_view utf8, int pixelSize, Vec2 topLeft, Color c) {
    DrawPendingTriangles();
    if (utf8.empty()) return;
    Font* font = Font::Get(pixelSize);
    if (!font) return;
    ClearIfPending();
    auto key = std::make_pair(pixelSize, std::string(utf8));
    auto it = m_texts.find(key);
    if (it == m_texts.end()) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(font->native()),
                                                      key.second.c_str(), {255, 255, 255, 255});
        if (!surface) return;
        CachedText text;
        text.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        text.width = surface->w;
        text.height = surface->h;
        SDL_FreeSurface(surface);
        if (!text.texture) return;
        SDL_SetTextureBlendMode(text.texture, SDL_BLENDMODE_BLEND);
        it = m_texts.emplace(std::move(key), text).first;
    }
    CachedText& text = it->second;
    text.lastUsed = m_frame;
    SDL_SetTextureColorMod(text.texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(text.texture, Channel(c.a));
    SDL_FRect to{topLeft.x, topLeft.y, static_cast<float>(text.width),
                 static_cast<float>(text.height)};
    SDL_RenderCopyF(m_renderer, text.texture, nullptr, &to);
}

void SdlRenderer::SetClip(std::optional<Rect> clip) {
    DrawPendingTriangles();
    if (!clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    int x1 = static_cast<int>(std::ceil(clip->xMax())),
        y1 = static_cast<int>(std::ceil(clip->yMax()));
    // SDL reads an empty clip rect as "no clip"; a one-pixel rect off the screen hides all.
    SDL_Rect r = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(m_renderer, &r);
}

void SdlRenderer::Flush() {
    DrawPendingTriangles();
    ClearIfPending();
    SDL_RenderFlush(m_renderer);
}

void SdlRenderer::Present() {
    DrawPendingTriangles();
    ClearIfPending();
    if (m_frameTexture) {
        SDL_SetRenderTarget(m_renderer, nullptr);
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        const SDL_FRect to{m_placement.x, m_placement.y, m_placement.width, m_placement.height};
        SDL_RenderCopyF(m_renderer, m_frameTexture, nullptr, &to);
    }
    SDL_RenderPresent(m_renderer);
    ++m_frame;
    LetGoUnused(m_texts, m_frame, kTextFramesKept);
    LetGoUnused(m_fills, m_frame, kTextFramesKept);
    LetGoUnused(m_layers, m_frame, kLayerFramesKept);
}

bool SdlRenderer::ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height,
                            std::string& error) {
    DrawPendingTriangles();
    Vec2 size = outputSize();
    width = static_cast<int>(size.x);
    height = static_cast<int>(size.y);
    rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    ClearIfPending();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) !=
        0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    // Pixels read back keep the alpha the blending left; a frame is opaque.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

bool SdlRenderer::SavePng(const std::string& file, std::string& error) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadFrame(rgba, w, h, error)) {
        error = "screenshot: " + error;
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = std::string("screenshot: ") + SDL_GetError();
        return false;
    }
#ifdef __EMSCRIPTEN__
    // The browser takes its own pictures of the page.
    bool ok = false;
    error = file + ": no PNG writer in the browser build";
#else
    bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) error = file + ": cannot be written (" + IMG_GetError() + ")";
#endif
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
