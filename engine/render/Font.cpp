/*
 * Finds a font file, opens it once for each pixel size asked for and measures text with it. Open
 * sizes live in one static map that Font::Get fills and CloseAll empties. MeasureText and
 * LineHeight go through Get and turn to fixed proportions of the pixel size when it returns
 * nullptr, so callers need no check of their own.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// The limit holds for each open size separately, as every Font has its own table.
constexpr size_t kMeasuresKept = 2048;
constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string FindFontFile() {
    // The error_code overloads report a missing or unreadable directory here instead of throwing;
    // the walk then ends with what it has found.
    std::error_code ec;
    if (fs::is_regular_file(kDejaVuSans, ec)) return kDejaVuSans;
    std::string anyTtf;
    for (auto it = fs::recursive_directory_iterator("/usr/share/fonts", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path& p = it->path();
        if (p.filename() == "DejaVuSans.ttf") return p.string();
        if (anyTtf.empty() && p.extension() == ".ttf") anyTtf = p.string();
    }
    return anyTtf;
}

std::map<int, std::unique_ptr<Font>>& OpenFonts() {
    static std::map<int, std::unique_ptr<Font>> fonts;
    return fonts;
}

bool s_failed = false;  // logged once; later asks go straight to the estimate
}  // namespace

Font::~Font() {
    // A font may not be closed once SDL_ttf has shut down, so a Font destroyed later leaves its
    // handle alone.
    if (m_native && TTF_WasInit()) TTF_CloseFont(static_cast<TTF_Font*>(m_native));
}

const std::string& Font::FilePath() {
    // The search runs once per process, and an empty result is kept too.
    static const std::string path = FindFontFile();
    return path;
}

bool Font::HasGlyph(char32_t character) const {
    return m_native && TTF_GlyphIsProvided32(static_cast<TTF_Font*>(m_native), character) != 0;
}

Font* Font::Get(int pixelSize) {
    // Clamped before the lookup, so 0 and 1 share one entry, as do 512 and 600.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto& fonts = OpenFonts();
    // Comes before the failure check, so sizes already open keep working after another size has
    // failed.
    if (auto it = fonts.find(pixelSize); it != fonts.end()) return it->second.get();
    if (s_failed) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("fonts: cannot start SDL_ttf: ") + TTF_GetError());
        s_failed = true;
        return nullptr;
    }
    const std::string& file = FilePath();
    if (file.empty()) {
        Log::Error(
            "fonts: DejaVuSans.ttf not found under /usr/share/fonts (Debian package "
            "fonts-dejavu-core); texts are measured by estimate and not drawn");
        s_failed = true;
        return nullptr;
    }
    TTF_Font* native = TTF_OpenFont(file.c_str(), pixelSize);
    if (!native) {
        Log::Error("fonts: cannot open " + file + ": " + TTF_GetError());
        s_failed = true;
        return nullptr;
    }
    auto& slot = fonts[pixelSize];
    slot.reset(new Font(native, pixelSize));
    return slot.get();
}

void Font::CloseAll() {
    // Destroys the fonts, so pointers handed out by Get dangle from here on; a later Get opens the
    // size again.
    OpenFonts().clear();
}

int Font::lineHeight() const {
    return TTF_FontLineSkip(static_cast<TTF_Font*>(m_native));
}

Vec2 Font::Measure(std::string_view utf8) const {
    if (utf8.empty())
        return {0, static_cast<float>(TTF_FontHeight(static_cast<TTF_Font*>(m_native)))};
    // The copy serves as the table's key and gives SDL_ttf the terminating zero a string_view may
    // lack.
    std::string text(utf8);
    if (auto it = m_measured.find(text); it != m_measured.end()) return it->second;
    int w = 0, h = 0;
    TTF_SizeUTF8(static_cast<TTF_Font*>(m_native), text.c_str(), &w, &h);
    // Texts that change every frame (a counter, a typed text) would grow it without end.
    if (m_measured.size() >= kMeasuresKept) m_measured.clear();
    Vec2 size{static_cast<float>(w), static_cast<float>(h)};
    m_measured.emplace(std::move(text), size);
    return size;
}

Vec2 MeasureText(std::string_view utf8, int pixelSize) {
    if (Font* font = Font::Get(pixelSize)) return font->Measure(utf8);
    int chars = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte letter
    // counts once. Four characters at size 20 give a width of 0.55 * 80 = 44.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++chars;
    return {0.55f * static_cast<float>(pixelSize * chars), LineHeight(pixelSize)};
}

float LineHeight(int pixelSize) {
    if (Font* font = Font::Get(pixelSize)) return static_cast<float>(font->lineHeight());
    return 1.17f * static_cast<float>(pixelSize);
}

}  // namespace engine
