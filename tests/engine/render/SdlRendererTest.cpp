/*
 * Draws scenes and single commands through the SDL renderer and judges the result by the colours
 * of the pixels read back. An Offscreen sets up the engine, hands its renderer to the director,
 * plays a frame and keeps the picture; tests then probe points or count pixels in a box. World
 * points have y upwards while pictures count rows from the top, so at() converts between them.
 * Sheets and textures sit in shared caches, which each Offscreen empties when it goes. The window
 * test sets up its own kit and renderer instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/assets/Image.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/assets/SpriteSheetFixtures.h"
#include "tests/kit/Kit.h"
#include "tests/kit/PictureFiles.h"
#include "tests/kit/Readback.h"

using engine::Color3B;
using engine::Color4B;
using engine::RefPtr;
using engine::Size;

namespace {

constexpr const char* kFont = "fonts/JK_Gothic_M.ttf";
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

std::string describe(const Color4B& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
         std::to_string(c.a) + ")";
}

// Alpha is not compared. The tolerance is inclusive and applies to each channel by itself, so with
// the default 8 a red of 247 still matches 255 but 246 does not.
bool near(const Color4B& a, const Color4B& b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The two colour tests leave a gap between them: a soft glyph edge such as (80, 0, 0) is ink but
// neither reddish nor bluish. Counts made with them therefore cover only clearly coloured pixels.
bool isReddish(const Color4B& c) { return c.r > 96 && c.g < 64 && c.b < 64; }
bool isBluish(const Color4B& c) { return c.b > 96 && c.r < 64 && c.g < 64; }
bool isInk(const Color4B& c) { return c.r > 32 || c.g > 32 || c.b > 32; }

// The test kit's engine drawing through an offscreen SDL renderer as large as the view's
// frame; the frames of sheets and the texture cache are forgotten afterwards.
class Offscreen {
 public:
  explicit Offscreen(Size frame = {640.0f, 960.0f},
                     engine::ResolutionPolicy policy = engine::ResolutionPolicy::FixedWidth)
      : kit_(frame, policy) {
    auto renderer = engine::SdlRenderer::createOffscreen(static_cast<int>(frame.width), static_cast<int>(frame.height));
    // The plain pointer has to be taken before the move below, which leaves the unique_ptr empty.
    renderer_ = renderer.get();
    engine::Director::getInstance()->setRenderer(std::move(renderer));
  }
  // This body runs before any member is destroyed, so the caches are emptied while the kit still
  // exists. Tests that build one Offscreen per case write the same sheet names into new folders,
  // and must not find frames or textures of the case before.
  ~Offscreen() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
  }

  kit::Kit& kit() { return kit_; }
  engine::SdlRenderer& renderer() { return *renderer_; }
  const kit::TempFolder& files() const { return files_; }

  // Runs a scene holding `nodes`, plays one frame and keeps its pixels.
  void draw(std::initializer_list<RefPtr<engine::Node>> nodes) {
    RefPtr<engine::Scene> scene = engine::Scene::create();
    for (const RefPtr<engine::Node>& node : nodes) scene->addChild(node);
    kit_.run(scene);
    keepFrame();
  }
  // Reads from the renderer made in the constructor, even if the director has been given another
  // one since. at(), frame() and count() keep answering from this picture until the next call.
  void keepFrame() { frame_ = renderer_->readPixels(); }

  // The last frame's pixel under a design point.
  Color4B at(float x, float y) const {
    const engine::GLView& view = kit_.view();
    int column = static_cast<int>(std::floor(x * view.getScaleX()));
    // Flips y, because row 0 is the top. In a 640 × 960 frame at scale 1, the point (296, 496)
    // gives column 296 and row 960 - 496 = 464. A y of exactly 0 would give row 960, one past the
    // last row, so callers near the bottom edge need a y above 0.
    int row = static_cast<int>(std::floor(view.getFrameSize().height - y * view.getScaleY()));
    return frame_ ? frame_->pixelAt(column, row) : Color4B(0, 0, 0, 0);
  }
  // A picture must have been kept first, by draw() or keepFrame(): the pointer is dereferenced
  // without a check.
  const engine::PictureData& frame() const { return *frame_; }

  // How many pixels of the last frame inside a world rectangle satisfy `test`.
  template <class Test>
  int count(const engine::Rect& box, Test test) const {
    int found = 0;
    // Takes one sample per design point, at its middle, which keeps a box starting at 0 inside the
    // picture: y = 0.5 falls in row 959 of 960. The result equals a number of pixels only at scale
    // 1; at half scale each pixel would be sampled four times. An empty box gives 0.
    for (float y = box.getMinY() + 0.5f; y < box.getMaxY(); y += 1.0f) {
      for (float x = box.getMinX() + 0.5f; x < box.getMaxX(); x += 1.0f) found += test(at(x, y)) ? 1 : 0;
    }
    return found;
  }

 private:
  // Members are destroyed in reverse order, so the kit, declared first, outlives the folder and
  // the kept picture.
  kit::Kit kit_;
  kit::TempFolder files_;
  // Does not own the renderer: the constructor moved ownership to the director.
  engine::SdlRenderer* renderer_ = nullptr;
  std::shared_ptr<engine::PictureData> frame_;
};

RefPtr<engine::LayerColor> layer(const Color4B& color, float x, float y, float width, float height) {
  RefPtr<engine::LayerColor> shown = engine::LayerColor::create(color, width, height);
  // The position is the rectangle's bottom-left corner, as the expected pixels of the first test
  // show.
  shown->setPosition(x, y);
  return shown;
}

}  // namespace

TEST(SdlRenderer, ALayerColorFillsItsRectangleMappedByTheDesignResolution) {
  // A red 200 × 100 layer at design (100, 300); points given in frame pixels, y down.
  struct Case {
    Size frame;
    int insideX, insideY;
    int outsideX, outsideY;
  };
  // Rows follow from the frame height less the design y, times the scale. At 640 × 960 the layer
  // fills columns 100 to 299 and rows 560 to 659, so row 655 is inside and 665 is below it. At 640
  // × 1136 the scale is still 1 and the rows are 736 to 835, so 831 is inside and 841 is not.
  const Case cases[] = {
      {{640, 960}, 110, 655, 90, 655},   // one point, one pixel
      {{640, 960}, 295, 565, 305, 565},  // near the right edge, and just past it
      {{640, 960}, 200, 655, 200, 665},  // near the bottom edge, and just below it
      {{320, 480}, 55, 328, 45, 328},    // half the pixels: the layer covers x 50-150, y 280-330
      {{320, 480}, 145, 282, 145, 277},
      {{640, 1136}, 110, 831, 110, 841},  // fixed width on a taller frame: y counts from the bottom
  };
  for (const Case& c : cases) {
    // The frame size is fixed when an Offscreen is built, so each case needs its own.
    Offscreen screen(c.frame);
    screen.draw({layer(kRed, 100, 300, 200, 100)});
    std::string where = std::to_string(static_cast<int>(c.frame.width)) + "x" +
                        std::to_string(static_cast<int>(c.frame.height)) + " at " + std::to_string(c.outsideX) + "," +
                        std::to_string(c.outsideY);
    EXPECT_TRUE(near(screen.frame().pixelAt(c.insideX, c.insideY), kRed))
        << where << " inside: " << describe(screen.frame().pixelAt(c.insideX, c.insideY));
    EXPECT_TRUE(near(screen.frame().pixelAt(c.outsideX, c.outsideY), kBlack))
        << where << " outside: " << describe(screen.frame().pixelAt(c.outsideX, c.outsideY));
  }
}

TEST(SdlRenderer, OpacityBlendsOverWhatIsDrawnBefore) {
  Offscreen screen;
  RefPtr<engine::LayerColor> veil = layer(kRed, 0, 0, 320, 960);
  veil->setOpacity(128);
  screen.draw({layer(kWhite, 0, 0, 640, 960), veil});
  // The veil keeps 128/255 of its red and lets 127/255 of the white through: green and blue become
  // 255 × 127/255 = 127, while red stays at 255. The second probe, at x = 500, lies right of the
  // 320 wide veil and must stay white.
  EXPECT_TRUE(near(screen.at(100, 500), Color4B(255, 127, 127, 255), 3)) << describe(screen.at(100, 500));
  EXPECT_TRUE(near(screen.at(500, 500), kWhite)) << describe(screen.at(500, 500));
}

namespace {

// A 24 × 16 picture in four quarters: red, green above; blue, white below.
Color4B quarterOf(int u, int v) {
  // Here u runs to the right and v downwards, both from 0. The dividing lines belong to the right
  // and lower quarters: (12, 8) is white.
  if (v < 8) return u < 12 ? kRed : kGreen;
  return u < 12 ? kBlue : kWhite;
}

// A 40 × 24 sheet: "plain" holds the picture as it is at (0, 0); "turned" holds it
// turned 90° clockwise at (24, 0), 16 wide and 24 high.
void writeQuartersSheet(const kit::TempFolder& folder) {
  auto sheet = kit::paintPicture(40, 24, [](int x, int y) {
    // The plain picture is 16 high in a sheet of 24, so the eight rows under it are left
    // transparent.
    if (x < 24) return y < 16 ? quarterOf(x, y) : Color4B(0, 0, 0, 0);
    int storedX = x - 24;
    // Undoes the clockwise turn: a stored row is a picture column, and stored columns run through
    // the picture's rows backwards. The picture's top-left (0, 0) lands at stored column 15, row
    // 0, which is sheet pixel (39, 0); its bottom-left (0, 15) lands at sheet pixel (24, 0).
    return quarterOf(y, 15 - storedX);
  });
  kit::writeFile(folder.file("quarters.png"), kit::pngFileBytes(*sheet));
  // The turned frame's rectangle gives the size of the upright picture, 24 × 16, although it takes
  // up 16 × 24 pixels in the sheet; the true flag tells the reader that the two are swapped.
  std::string frames = assets_test::format2Frame("plain", "{{0,0},{24,16}}", false, "{0,0}", "{24,16}") +
                       assets_test::format2Frame("turned", "{{24,0},{24,16}}", true, "{0,0}", "{24,16}");
  kit::writeFile(folder.file("quarters.plist"), assets_test::sheetPlist(frames, "quarters.png"));
}

}  // namespace

TEST(SdlRenderer, ASpriteFromASheetDrawsItsFrameAtItsPositionFlippedAsAsked) {
  struct Case {
    const char* frame;
    bool flipX;
    bool flipY;
    float scaleX;
    Color4B topLeft, topRight, bottomLeft, bottomRight;
  };
  // A turned frame must give the same corners as the plain one under the same flips, so flips act
  // on the upright picture and not on the stored one. With both flips the corners trade places
  // diagonally: red, first at the top left, ends at the bottom right. A negative x scale must look
  // just like flipX.
  const Case cases[] = {
      {"plain", false, false, 4, kRed, kGreen, kBlue, kWhite},
      {"turned", false, false, 4, kRed, kGreen, kBlue, kWhite},
      {"plain", true, false, 4, kGreen, kRed, kWhite, kBlue},
      {"plain", false, true, 4, kBlue, kWhite, kRed, kGreen},
      {"turned", true, true, 4, kWhite, kBlue, kGreen, kRed},
      {"turned", true, false, 4, kGreen, kRed, kWhite, kBlue},
      {"plain", false, false, -4, kGreen, kRed, kWhite, kBlue},  // a mirroring transform
  };
  for (const Case& c : cases) {
    Offscreen screen;
    writeQuartersSheet(screen.files());
    ASSERT_TRUE(
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(screen.files().file("quarters.plist")));
    RefPtr<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrameName(c.frame);
    sprite->setPosition(320, 480);
    sprite->setScale(c.scaleX, 4);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    screen.draw({sprite});

    std::string name = std::string(c.frame) + (c.flipX ? " flipX" : "") + (c.flipY ? " flipY" : "") +
                       (c.scaleX < 0 ? " mirrored" : "");
    // The sprite covers 96 × 64 points around (320, 480); each quarter's middle is 24 and 16 off.
    EXPECT_TRUE(near(screen.at(296, 496), c.topLeft)) << name << ": " << describe(screen.at(296, 496));
    EXPECT_TRUE(near(screen.at(344, 496), c.topRight)) << name << ": " << describe(screen.at(344, 496));
    EXPECT_TRUE(near(screen.at(296, 464), c.bottomLeft)) << name << ": " << describe(screen.at(296, 464));
    EXPECT_TRUE(near(screen.at(344, 464), c.bottomRight)) << name << ": " << describe(screen.at(344, 464));
    // The sprite's left edge is at 320 - 48 = 272 and its top edge at 480 + 32 = 512, so these two
    // points lie 7 and 3 points outside it.
    EXPECT_TRUE(near(screen.at(265, 480), kBlack)) << name << " left of it: " << describe(screen.at(265, 480));
    EXPECT_TRUE(near(screen.at(320, 515), kBlack)) << name << " above it: " << describe(screen.at(320, 515));
  }
}

// The picture is held once: the decoded pixels go once the renderer has its texture,
// and a renderer that replaces it decodes the file again to draw the same picture.
TEST(SdlRenderer, AFilesPixelsAreReleasedOnceUploadedAndComeBackForANewRenderer) {
  Offscreen screen;
  writeQuartersSheet(screen.files());
  ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(screen.files().file("quarters.plist")));
  RefPtr<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrameName("plain");
  sprite->setPosition(320, 480);
  sprite->setScale(4);
  // Fetched before the first draw, so that the same picture object can be watched while its pixels
  // go. The sprite lives to the end of the test and keeps its frame in use.
  const auto* pixels =
      static_cast<const engine::PictureData*>(sprite->getSpriteFrame()->getTexture()->getBackendHandle());
  ASSERT_NE(pixels, nullptr);
  EXPECT_TRUE(pixels->hasPixels());
  screen.draw({sprite});
  EXPECT_FALSE(pixels->hasPixels());
  EXPECT_TRUE(near(screen.at(296, 496), kRed)) << describe(screen.at(296, 496));

  auto replacing = engine::SdlRenderer::createOffscreen(640, 960);
  engine::SdlRenderer* drawing = replacing.get();
  engine::Director::getInstance()->setRenderer(std::move(replacing));
  // The scene from draw() is still running, so a single step draws it again through the new
  // renderer.
  screen.kit().step();
  // Read through the new pointer, since the Offscreen's own members still refer to the renderer
  // that was replaced.
  std::shared_ptr<engine::PictureData> frame = drawing->readPixels();
  ASSERT_NE(frame, nullptr);
  // pixelAt() counts rows from the top, so the flip that at() makes is written out here. The point
  // is the middle of the red quarter, as in the first drawing.
  EXPECT_TRUE(near(frame->pixelAt(296, 960 - 496), kRed)) << describe(frame->pixelAt(296, 960 - 496));
  EXPECT_FALSE(pixels->hasPixels());
}

TEST(SdlRenderer, ASpritesColourAndOpacityTintItsPicture) {
  Offscreen screen;
  writeQuartersSheet(screen.files());
  ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(screen.files().file("quarters.plist")));
  RefPtr<engine::Sprite> reddened = engine::Sprite::createWithSpriteFrameName("plain");
  reddened->setPosition(160, 480);
  reddened->setScale(4);
  reddened->setColor(Color3B(255, 0, 0));
  RefPtr<engine::Sprite> faded = engine::Sprite::createWithSpriteFrameName("plain");
  faded->setPosition(480, 480);
  faded->setScale(4);
  faded->setOpacity(128);
  screen.draw({reddened, faded});

  // A sprite's colour multiplies its picture channel by channel. White times (255, 0, 0) stays
  // red, and green times the same has nothing left, hence black. The points are the middles of the
  // lower right and upper right quarters, 24 and 16 away from the centre at (160, 480).
  EXPECT_TRUE(near(screen.at(184, 464), kRed)) << "white under red: " << describe(screen.at(184, 464));
  EXPECT_TRUE(near(screen.at(184, 496), kBlack)) << "green under red: " << describe(screen.at(184, 496));
  // White at opacity 128 over the black background: 255 × 128/255 = 128 in each channel.
  EXPECT_TRUE(near(screen.at(504, 464), Color4B(128, 128, 128, 255), 3)) << describe(screen.at(504, 464));
}

TEST(SdlRenderer, AFrameWithoutPixelsStillShowsWhereItBelongs) {
  Offscreen screen;
  // Only the sheet's description is written, not the lost.png it names. Loading must still
  // succeed, so that the frame is known by its name and size.
  kit::writeFile(screen.files().file("lost.plist"),
                 assets_test::sheetPlist(
                     assets_test::format2Frame("lost", "{{0,0},{24,16}}", false, "{0,0}", "{24,16}"), "lost.png"));
  ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(screen.files().file("lost.plist")));
  RefPtr<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrameName("lost");
  sprite->setPosition(320, 480);
  sprite->setScale(4);
  screen.draw({sprite});
  Color4B shown = screen.at(320, 480);
  EXPECT_GT(shown.r, 16) << describe(shown);
  EXPECT_GT(shown.b, 16) << describe(shown);
  EXPECT_TRUE(near(screen.at(250, 480), kBlack));
}

TEST(SdlRenderer, ATextureNewlyMadeFromAnImageNeverShowsAnOlderOnesPixels) {
  Offscreen screen;
  engine::SdlRenderer& renderer = screen.renderer();
  engine::Viewport viewport{Size(640, 960), 1.0f, 1.0f};
  // Goes straight to the renderer, without scene or director, so the frame has to be begun and
  // ended by hand. The quad covers 64 × 64 points from the bottom-left corner, and its middle at
  // (32, 32) is row 960 - 32 = 928 of the picture.
  auto drawWhole = [&](const engine::Texture* texture) {
    engine::QuadCommand quad;
    quad.texture = texture;
    quad.textureRect = engine::Rect(0, 0, 8, 8);
    quad.size = Size(64, 64);
    renderer.beginFrame(viewport);
    renderer.drawQuad(quad);
    renderer.endFrame();
    return renderer.readPixels()->pixelAt(32, 960 - 32);
  };
  // Image and texture are released at the end of each round, so the next texture may be given the
  // same address. A renderer that recognised textures by address alone could then show the colour
  // of the round before.
  for (const Color4B& color : {kRed, kGreen, kBlue}) {
    RefPtr<engine::Image> image = engine::Image::create();
    std::string png = kit::pngFileBytes(*kit::paintPicture(8, 8, [&](int, int) { return color; }));
    ASSERT_TRUE(image->initWithImageData(reinterpret_cast<const unsigned char*>(png.data()), png.size()));
    RefPtr<engine::Texture> texture = image->createTexture();
    EXPECT_TRUE(near(drawWhole(texture.get()), color)) << describe(color);
  }
}

TEST(SdlRenderer, AClipShowsItsChildrenOnlyInsideNestedClipsIntersected) {
  Offscreen screen;
  // The regions overlap from 150 to 300 on both axes: the outer one ends at 300, the inner one
  // starts at 150. The red layer fills the whole design area, so only the clips can limit what is
  // seen of it.
  auto outer = engine::ClippingRectangleNode::create(engine::Rect(100, 100, 200, 200));
  auto inner = engine::ClippingRectangleNode::create(engine::Rect(150, 150, 300, 300));
  inner->addChild(layer(kRed, 0, 0, 640, 960));
  outer->addChild(inner);
  // These two have no point in common: x runs from 400 to 500 in one and from 550 to 600 in the
  // other. Their intersection is empty, and nothing of the green layer may show, neither in the
  // outer region nor in the inner one.
  auto disjointOuter = engine::ClippingRectangleNode::create(engine::Rect(400, 600, 100, 100));
  auto disjointInner = engine::ClippingRectangleNode::create(engine::Rect(550, 750, 50, 50));
  disjointInner->addChild(layer(kGreen, 0, 0, 640, 960));
  disjointOuter->addChild(disjointInner);
  // Drawn after the clips are popped: not clipped.
  auto after = layer(kBlue, 560, 860, 60, 60);
  screen.draw({outer, disjointOuter, after});

  struct Probe {
    float x, y;
    Color4B expected;
    const char* why;
  };
  const Probe probes[] = {
      {200, 200, kRed, "inside both clips"},
      {120, 120, kBlack, "inside the outer clip only"},
      {320, 320, kBlack, "inside the inner clip only"},
      {50, 200, kBlack, "outside both"},
      {296, 296, kRed, "at the far corner of the intersection"},
      {304, 200, kBlack, "just past the outer clip"},
      {450, 650, kBlack, "inside a clip whose nested clip misses it"},
      {575, 775, kBlack, "inside a nested clip that misses its outer one"},
      {590, 890, kBlue, "after the clips"},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(near(screen.at(p.x, p.y), p.expected)) << p.why << ": " << describe(screen.at(p.x, p.y));
  }
}

TEST(SdlRenderer, ALabelDrawsItsTextInsideItsBoxInEachLettersColour) {
  Offscreen screen;
  // Solid square glyphs give plenty of fully coloured pixels, and two equal letters let the box be
  // split at its middle into one half for each.
  RefPtr<engine::Label> label = engine::Label::createWithTTF("■■", kFont, 64);
  // Both ends of a range are included, so (0, 0) colours the first letter alone.
  label->setLetterRangeColor(0, 0, Color3B(255, 0, 0));
  label->setLetterRangeColor(1, 1, Color3B(0, 0, 255));
  label->setPosition(320, 480);
  screen.draw({label});

  engine::Rect box = kit::worldBox(label.get());
  engine::Rect left(box.getMinX(), box.getMinY(), box.size.width / 2, box.size.height);
  engine::Rect right(box.getMidX(), box.getMinY(), box.size.width / 2, box.size.height);
  EXPECT_GT(screen.count(left, isReddish), 200);
  EXPECT_EQ(screen.count(left, isBluish), 0);
  EXPECT_GT(screen.count(right, isBluish), 200);
  EXPECT_EQ(screen.count(right, isReddish), 0);
  // Widening the box by a whole 40 points on each side keeps the sample points on the same grid.
  // Each point of the inner count is thus in the outer one too, and equal counts mean that there
  // is no ink in the margin.
  engine::Rect around(box.getMinX() - 40, box.getMinY() - 40, box.size.width + 80, box.size.height + 80);
  EXPECT_EQ(screen.count(around, isInk), screen.count(box, isInk)) << "ink outside the label's box";
}

TEST(SdlRenderer, ALabelShowsJapaneseWrappedOverItsLines) {
  Offscreen screen;
  RefPtr<engine::Label> label =
      engine::Label::createWithTTF("さまよう旅人は今日も食べる", kFont, 40, Size(200, 0), engine::TextHAlignment::LEFT);
  label->setPosition(320, 480);
  ASSERT_GE(label->getStringNumLines(), 2u);
  screen.draw({label});

  engine::Rect box = kit::worldBox(label.get());
  float lineHeight = box.size.height / static_cast<float>(label->getStringNumLines());
  // World y points upwards, so the first line is the strip under the box's top edge and the last
  // one starts at its bottom.
  engine::Rect firstLine(box.getMinX(), box.getMaxY() - lineHeight, box.size.width, lineHeight);
  engine::Rect lastLine(box.getMinX(), box.getMinY(), box.size.width, lineHeight);
  EXPECT_GT(screen.count(firstLine, isInk), 100);
  EXPECT_GT(screen.count(lastLine, isInk), 100);
}

TEST(SdlRenderer, ALabelsAlignmentPlacesItsLineInItsBox) {
  struct Case {
    engine::TextHAlignment alignment;
    float inkFrom, inkTo;  // where the letter may be, in points from the box's left
  };
  // The letter is at most about 64 points wide in a box of 400. It should span 0 to 64, 168 to 232
  // or 336 to 400, and each 80 point window leaves some slack around that.
  const Case cases[] = {
      {engine::TextHAlignment::LEFT, 0, 80},
      {engine::TextHAlignment::CENTER, 160, 240},
      {engine::TextHAlignment::RIGHT, 320, 400},
  };
  for (const Case& c : cases) {
    Offscreen screen;
    RefPtr<engine::Label> label = engine::Label::createWithTTF("■", kFont, 64, Size(400, 0), c.alignment);
    label->setPosition(320, 480);
    screen.draw({label});
    engine::Rect box = kit::worldBox(label.get());
    engine::Rect where(box.getMinX() + c.inkFrom, box.getMinY(), c.inkTo - c.inkFrom, box.size.height);
    // The ink of the whole box is the reference: if the window holds the same number, no ink lies
    // outside it. The minimum below keeps a blank label from passing with 0 equal to 0.
    int all = screen.count(box, isInk);
    EXPECT_GT(all, 500) << static_cast<int>(c.alignment);
    EXPECT_EQ(screen.count(where, isInk), all) << static_cast<int>(c.alignment);
  }
}

TEST(SdlRenderer, AWebViewFrameShowsAFramedPageWithItsTitle) {
  Offscreen screen;
  engine::SdlRenderer& renderer = screen.renderer();
  engine::WebViewFrameCommand page;
  page.worldRect = engine::Rect(100, 200, 400, 300);
  page.url = "https://example.test/ad";
  page.title = "■■■■";
  renderer.beginFrame({Size(640, 960), 1.0f, 1.0f});
  renderer.drawWebViewFrame(page);
  renderer.endFrame();
  // The commands did not go through draw(), so the picture has to be kept by hand before at() and
  // count() can see it.
  screen.keepFrame();

  EXPECT_TRUE(near(screen.at(300, 300), Color4B(250, 250, 250, 255))) << "page: " << describe(screen.at(300, 300));
  // x = 100.5 falls in column 100, the first one of the page, where the border is.
  EXPECT_TRUE(near(screen.at(100.5f, 300), Color4B(90, 90, 100, 255)))
      << "border: " << describe(screen.at(100.5f, 300));
  EXPECT_TRUE(near(screen.at(90, 300), kBlack)) << "outside: " << describe(screen.at(90, 300));
  auto isTitleInk = [](const Color4B& c) { return c.r < 100 && c.g < 100 && c.b < 100; };
  // The page's top edge is at 200 + 300 = 500. The box ends at 496 and starts 4 points inside the
  // left edge, so the dark border is not counted as title ink.
  EXPECT_GT(screen.count(engine::Rect(104, 470, 200, 26), isTitleInk), 100) << "the title in its bar";
}

TEST(SdlRenderer, AWindowIsDrawnByTheSameCodeAndCapturedBeforeItIsShown) {
  // SDL's dummy video driver gives windows a framebuffer in memory: no display needed.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 320, 480, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    kit::Kit kit(Size(320, 480));
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::createForWindow(window);
    ASSERT_TRUE(renderer);
    engine::SdlRenderer* drawing = renderer.get();
    engine::Director::getInstance()->setRenderer(std::move(renderer));
    RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer(kRed, 100, 300, 200, 100));
    kit.run(scene);

    bool saved = false;
    // This only asks for a capture; the callback reports once a later frame has been drawn. It
    // writes to a local by reference, so the step that follows must come before the local goes out
    // of scope.
    drawing->captureFrame(kit.dataFolder().file("window.png"),
                          [&saved](bool succeeded, const std::string&) { saved = succeeded; });
    kit.step();
    ASSERT_TRUE(saved);
    std::shared_ptr<engine::PictureData> frame = kit::readPngFile(kit.dataFolder().file("window.png"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getWidth(), 320);
    // At half scale the layer covers columns 50 to 149 and rows 280 to 329. Column 100 is its
    // middle and column 40 is ten pixels to its left.
    EXPECT_TRUE(near(frame->pixelAt(100, 305), kRed)) << describe(frame->pixelAt(100, 305));
    EXPECT_TRUE(near(frame->pixelAt(40, 305), kBlack)) << describe(frame->pixelAt(40, 305));
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(SdlRenderer, TextThatNamesNoFontIsDrawnInTheEnginesDefaultFont) {
  Offscreen screen;
  engine::Director::getInstance()->setDisplayStats(true);
  // The scene is empty, so all ink in the picture must come from the statistics.
  screen.draw({});
  // The frame statistics sit in the bottom-left corner.
  EXPECT_GT(screen.count(engine::Rect(0, 0, 200, 40), isInk), 50);
  EXPECT_EQ(screen.count(engine::Rect(300, 0, 340, 960), isInk), 0);
}
