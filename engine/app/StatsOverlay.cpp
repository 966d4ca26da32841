/*
 * Measures the running frame and draws the figures as a small panel on top of it, just before the
 * inner renderer ends the frame. endFrame calls measure, which refreshes the numbers, then
 * drawPanel, which turns them into text lines and the text into coloured quads. The quads gather
 * in shared vertex and index lists and go out in one untextured draw call.
 */
#include "engine/app/StatsOverlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

// 3 × 5 block glyphs, rows top first and split by '|'; '#' is a lit cell.
struct Glyph {
    char ch;
    const char* rows;
};
constexpr Glyph kGlyphs[] = {
    {'0', "###|#.#|#.#|#.#|###"}, {'1', ".#.|##.|.#.|.#.|###"}, {'2', "###|..#|###|#..|###"},
    {'3', "###|..#|###|..#|###"}, {'4', "#.#|#.#|###|..#|..#"}, {'5', "###|#..|###|..#|###"},
    {'6', "###|#..|###|#.#|###"}, {'7', "###|..#|..#|..#|..#"}, {'8', "###|#.#|###|#.#|###"},
    {'9', "###|#.#|###|..#|###"}, {'.', "...|...|...|...|.#."}, {'F', "###|#..|##.|#..|#.."},
    {'P', "##.|#.#|##.|#..|#.."}, {'S', ".##|#..|.#.|..#|##."}, {'D', "##.|#.#|#.#|#.#|##."},
    {'C', ".##|#..|#..|#..|.##"}, {'N', "##.|#.#|#.#|#.#|#.#"}, {'W', "#.#|#.#|#.#|###|#.#"},
    {'G', ".##|#..|#.#|#.#|.##"}, {'U', "#.#|#.#|#.#|#.#|###"},
};

// Null for a character without a glyph, such as the space; drawText then leaves its cell blank.
const char* glyphRows(char ch) {
    for (const Glyph& g : kGlyphs)
        if (g.ch == ch) return g.rows;
    return nullptr;
}

// Counts the node itself and everything below it, whether visible or not.
size_t countNodes(const Node& node) {
    size_t n = 1;
    for (const RefPtr<Node>& child : node.getChildren()) n += countNodes(*child);
    return n;
}

constexpr float kPixel = 5.f;    // design pixels per glyph cell
constexpr float kMargin = 8.f;   // panel margin from the bottom-left corner
constexpr float kLineGap = 2.f;  // cells between lines
constexpr double kWindowSeconds = 0.5;

}  // namespace

std::vector<std::string> StatsOverlay::lines() const {
    char fps[32];
    std::snprintf(fps, sizeof fps, "FPS %.1f", fps_);
    std::vector<std::string> text{fps, "DC " + std::to_string(drawCalls_), "N " + std::to_string(nodes_)};
    if (!rendererName_.empty()) text.push_back(rendererName_);
    return text;
}

void StatsOverlay::endFrame() {
    if (enabled_) {
        measure();
        drawPanel();
    }
    inner_.endFrame();
}

void StatsOverlay::measure() {
    // Read before the panel is drawn, so its own draw call is left out of the figure.
    drawCalls_ = inner_.drawCalls();
    Scene* scene = Director::getInstance().getRunningScene();
    nodes_ = scene ? countNodes(*scene) : 0;
    ++framesInWindow_;
    double elapsed = std::chrono::duration<double>(Clock::now() - windowStart_).count();
    if (elapsed >= kWindowSeconds) {
        // Averaged over the window to keep the number readable: 20 frames in 0.5 s show as 40.0.
        fps_ = framesInWindow_ / elapsed;
        framesInWindow_ = 0;
        windowStart_ = Clock::now();
    }
}

void StatsOverlay::drawPanel() {
    vertices_.clear();
    indices_.clear();
    std::vector<std::string> text = lines();
    float lineHeight = (5.f + kLineGap) * kPixel;
    size_t longest = 0;
    for (const std::string& line : text) longest = std::max(longest, line.size());
    // Added first so the text lies over it. Each character takes four cells, three lit at most and
    // one gap. Eight characters give 8 * 20 + 5 = 165 wide from x = 3, ending at 168, one cell
    // past the last glyph's edge at 163.
    addQuad({kMargin - kPixel, kMargin - kPixel},
            {float(longest) * 4.f * kPixel + kPixel, float(text.size()) * lineHeight}, {0, 0, 0, 150});
    for (size_t i = 0; i < text.size(); ++i) {
        // y grows upwards, so the first line gets the highest place: of three lines they sit at
        // 78, 43 and 8.
        float y = kMargin + float(text.size() - 1 - i) * lineHeight;
        drawText(text[i], {kMargin, y}, kPixel);
    }
    if (!indices_.empty())
        inner_.drawTriangles(nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                             int(indices_.size()), BlendMode::Alpha);
}

void StatsOverlay::drawText(const std::string& text, Vec2 origin, float pixel) {
    const Color4B ink{255, 255, 255, 230};
    for (size_t i = 0; i < text.size(); ++i) {
        const char* rows = glyphRows(text[i]);
        if (!rows) continue;
        float left = origin.x + float(i) * 4.f * pixel;
        for (int cell = 0; cell < 15; ++cell) {
            // cell / 3 skips the '|' after each row: cell 7, the middle of the third row, is
            // character 9.
            if (rows[cell + cell / 3] != '#') continue;
            float x = left + float(cell % 3) * pixel;
            float y = origin.y + float(4 - cell / 3) * pixel;
            addQuad({x, y}, {pixel, pixel}, ink);
        }
    }
}

void StatsOverlay::addQuad(Vec2 origin, Size size, Color4B color) {
    // Taken before the corners are pushed, so the two triangles, which share the diagonal from
    // corner 0 to corner 2, index this quad's own vertices.
    int base = int(vertices_.size());
    vertices_.push_back({origin, color, {}});
    vertices_.push_back({{origin.x + size.width, origin.y}, color, {}});
    vertices_.push_back({{origin.x + size.width, origin.y + size.height}, color, {}});
    vertices_.push_back({{origin.x, origin.y + size.height}, color, {}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

}  // namespace eng
