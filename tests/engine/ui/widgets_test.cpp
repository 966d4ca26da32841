/*
 * Checks what single widgets measure and what they draw. The first tests compare content sizes,
 * filled areas and text raster counts with values worked out from the picture and font sizes. The
 * later ones pass a recording renderer to draw or visit and inspect the vertices, triangles and
 * clips it collected, so the geometry can be checked without reading pixels.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "UiTest.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"

namespace {

using namespace eng;
using namespace eng::ui;

using WidgetsTest = ogtest::UiTest;

TEST_F(WidgetsTest, LoadingBarShowsItsPercentFromEitherSide) {
    auto bar = LoadingBar::create("bar.png", 25.f);
    EXPECT_EQ(bar->getContentSize(), Size(200, 20));
    // A quarter of 200 is 50. Filled from the right, the same strip starts at 200 - 50 = 150.
    EXPECT_EQ(bar->getFilledRect(), Rect(0, 0, 50, 20));
    bar->setDirection(LoadingBar::Direction::RIGHT);
    EXPECT_EQ(bar->getFilledRect(), Rect(150, 0, 50, 20));
    struct Case {
        float in, out;
    };
    // NaN compares false with both limits, so a plain clamp would let it through; it has to come
    // out as 0. Infinity ends at the upper limit like any value that is too large.
    const Case cases[] = {{-5.f, 0.f},
                          {100.5f, 100.f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.f},
                          {std::numeric_limits<float>::infinity(), 100.f},
                          {62.5f, 62.5f}};
    for (const Case& c : cases) {
        bar->setPercent(c.in);
        EXPECT_EQ(bar->getPercent(), c.out) << c.in;
    }
}

TEST_F(WidgetsTest, EmptyLoadingBarDrawsNothing) {
    auto bar = LoadingBar::create("bar.png", 0.f);
    scene().addChild(bar);
    NullRenderer renderer;
    renderer.beginFrame({});
    bar->visit(renderer, AffineTransform::identity());
    renderer.endFrame();
    // An empty bar must skip the draw call altogether, not send a quad of zero width. One percent,
    // 2 of 200 pixels, is enough for one call.
    EXPECT_EQ(renderer.drawCalls(), 0u);
    bar->setPercent(1.f);
    renderer.beginFrame({});
    bar->visit(renderer, AffineTransform::identity());
    renderer.endFrame();
    EXPECT_EQ(renderer.drawCalls(), 1u);
}

TEST_F(WidgetsTest, TextAtlasIsOneCellPerCharacter) {
    auto label = TextAtlas::create("1024", "digits.png", 10, 20, '0');
    EXPECT_EQ(label->getContentSize(), Size(40, 20));
    label->setString("7");
    EXPECT_EQ(label->getContentSize(), Size(10, 20));
    // The empty string has no width but keeps the cell height.
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 20));
    // The size comes from the cell size and the character count, so it is 2 * 10 wide even without
    // the picture.
    auto broken = TextAtlas::create("12", "no_such_map.png", 10, 20, '0');
    EXPECT_EQ(broken->getContentSize(), Size(20, 20));
}

TEST_F(WidgetsTest, TextBMFontMeasuresAdvancesAndLines) {
    auto label = TextBMFont::create("10", "font.fnt");
    EXPECT_EQ(label->getContentSize(), Size(9 + 12, 30));
    label->setString("0\n011");
    // The advances are 12 for '0' and 9 for '1'. The width is that of the widest line, 12 + 9 + 9
    // = 30 against 12, and two lines of 30 give the height.
    EXPECT_EQ(label->getContentSize(), Size(12 + 9 + 9, 60));
    label->setString("1?");  // no glyph for '?'
    EXPECT_EQ(label->getContentSize(), Size(9, 30));
    auto missing = TextBMFont::create("10", "nofont.fnt");
    // Without a font there are neither advances nor a line height to measure.
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
}

TEST_F(WidgetsTest, TextRasterisesOnlyWhenSomethingChanges) {
    auto text = Text::create("Score", "", 24.f);
    EXPECT_EQ(text->getRasterCount(), 1);
    Size size = text->getContentSize();
    EXPECT_GT(size.width, 0.f);
    EXPECT_GT(size.height, 0.f);
    text->setString("Score");
    text->setColor({255, 0, 0});
    text->setOpacity(100);
    // The same string, a new colour and a new opacity must all reuse the existing raster; only
    // changes to the glyph picture, such as new text or an outline, may cost another one.
    EXPECT_EQ(text->getRasterCount(), 1);
    text->setString("Score 100");
    EXPECT_EQ(text->getRasterCount(), 2);
    EXPECT_GT(text->getContentSize().width, size.width);
    text->enableOutline({0, 0, 0, 255}, 2);
    EXPECT_EQ(text->getRasterCount(), 3);
    // A fixed text area replaces the measured size.
    text->setTextAreaSize({300, 80});
    EXPECT_EQ(text->getContentSize(), Size(300, 80));
}

TEST_F(WidgetsTest, PicturesSizeTheirWidgetsUnlessStretched) {
    auto image = ImageView::create("bar.png");
    EXPECT_EQ(image->getContentSize(), Size(200, 20));
    // Once stretching is on, the size set by the caller replaces the picture's own.
    image->setScale9Enabled(true);
    image->setContentSize({300, 60});
    EXPECT_EQ(image->getContentSize(), Size(300, 60));
    auto missing = ImageView::create("no_such_picture.png");
    EXPECT_FALSE(missing->hasPicture());

    auto button = Button::create("btn_normal.png");
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    EXPECT_TRUE(button->isTouchEnabled());
    button->setTitleText("Play");
    // The title's position is read through this pointer, so a null must end the test here.
    ASSERT_NE(button->getTitleRenderer(), nullptr);
    EXPECT_EQ(button->getTitleRenderer()->getPosition(), Vec2(50, 20));
}

}  // namespace

namespace {

using namespace eng;
using namespace eng::ui;

// Keeps the vertices of every draw call.
class RecordingRenderer : public Renderer {
public:
    void beginFrame(Color4B) override {}
    void endFrame() override {}
    void drawTriangles(const Texture*, const Vertex* v, int n, const int*, int indexCount,
                       BlendMode) override {
        // Vertices of successive calls are appended in the order given, and tests index into that
        // order. The triangle count comes from the indices, three for each.
        vertices.insert(vertices.end(), v, v + n);
        triangles += indexCount / 3;
    }
    // Each clip is counted once, when its stencil begins.
    void beginStencil(bool, float) override { ++clips; }
    void beginClipContent() override {}
    void endClip() override {}
    bool readPixels(Image&) override { return false; }
    Size outputSize() const override { return {720, 1280}; }

    std::vector<Vertex> vertices;
    int triangles = 0;
    int clips = 0;
};

TEST_F(WidgetsTest, RotatedSpriteFrameShowsUprightInItsTurnedRegion) {
    // A 30 x 10 picture stored turned at (0, 0) of a 64 x 64 texture (10 x 30 there).
    auto frame = SpriteFrame::create(Texture::create(Image(64, 64)), Rect(0, 0, 30, 10), true);
    ASSERT_TRUE(frame);
    // The frame has to be in the cache under this name before the image can find it as a PLIST
    // picture.
    SpriteFrameCache::getInstance().addSpriteFrame(frame, "turned.png");
    auto image = ImageView::create("turned.png", TextureResType::PLIST);
    // The size is that of the upright picture, not of the 10 x 30 region it occupies.
    EXPECT_EQ(image->getContentSize(), Size(30, 10));
    RecordingRenderer r;
    image->draw(r, AffineTransform::identity());
    ASSERT_EQ(r.vertices.size(), 4u);
    // Bottom-left, bottom-right, top-right, top-left of the upright picture.
    const Vec2 uv[] = {{0, 0}, {0, 30}, {10, 30}, {10, 0}};
    // Multiplying by the texture size turns coordinates back into pixels. The picture's width runs
    // along the texture's y axis, so going from bottom-left to bottom-right changes y from 0 to 30
    // while x stays 0.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(r.vertices[i].uv.x * 64, uv[i].x) << i;
        EXPECT_FLOAT_EQ(r.vertices[i].uv.y * 64, uv[i].y) << i;
    }
}

TEST_F(WidgetsTest, NineSlicesKeepTheBordersAndStretchTheCentre) {
    auto image = ImageView::create("bar.png");  // 200 x 20
    // The insets give the centre part as x, y, width and height, which leaves borders of 200 - 50
    // - 100 = 50 at the sides and 5 above and below.
    image->setCapInsets({50, 5, 100, 10});
    image->setScale9Enabled(true);
    image->setContentSize({400, 40});
    RecordingRenderer r;
    image->draw(r, AffineTransform::identity());
    // Three by three slices, two triangles each.
    EXPECT_EQ(r.triangles, 18);
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& v : r.vertices) {
        minX = std::min(minX, v.pos.x);
        maxX = std::max(maxX, v.pos.x);
    }
    EXPECT_EQ(minX, 0.f);
    EXPECT_EQ(maxX, 400.f);
    // The left column stays 50 pixels wide.
    EXPECT_EQ(r.vertices[1].pos.x, 50.f);
}

TEST_F(WidgetsTest, ClippingLayoutDrawsItsStencil) {
    auto panel = Layout::create();
    panel->setContentSize({100, 100});
    panel->setBackGroundColor({1, 2, 3});
    RecordingRenderer r;
    panel->visit(r, AffineTransform::identity());
    EXPECT_EQ(r.clips, 0);
    panel->setClippingEnabled(true);
    panel->visit(r, AffineTransform::identity());
    // The counter is not reset between visits, so the single clip belongs to the second one.
    EXPECT_EQ(r.clips, 1);
}

}  // namespace
