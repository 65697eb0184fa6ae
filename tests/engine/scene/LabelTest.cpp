/*
 * Checks how a label measures, wraps, colours and draws its text, using a real font. Most tests
 * read the layout straight from the label; the drawing tests put it alone in a scene and inspect
 * the recorded text commands. Sizes follow from the font size, the line height and the width
 * limits. Letter colours go by index into the current text, line breaks included.
 */
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "tests/kit/Kit.h"
#include "tests/kit/VisualReadback.h"

using engine::Color3B;
using engine::Color4B;
using engine::Label;
using engine::Size;
using engine::TextHAlignment;

namespace {

constexpr const char* kFont = "fonts/JK_Gothic_M.ttf";
const std::string kLongName = "ホワイトアスパラガス";
const std::string kReview =
    "いつもさまよってくれてありがとう！\nタルもあなたの旅を見守っています。\nよかったら５つ星評価で\n"
    "応援していただけるとうれしいです！";

// The text commands of one frame drawn with `label` alone in the scene.
std::vector<engine::TextCommand> drawAlone(kit::Kit& kit, engine::RefPtr<Label> label) {
  // Recording starts before the scene runs, so that its first frame is captured.
  auto& drawn = kit.recordDraws();
  auto scene = engine::Scene::create();
  scene->addChild(label);
  kit.run(scene);
  return drawn.lastOfKind<engine::TextCommand>();
}

}  // namespace

TEST(Label, MeasuresWithTheFontsRealMetrics) {
  kit::Kit kit;
  auto large = Label::createWithTTF(kLongName, kFont, 62);
  auto small = Label::createWithTTF(kLongName, kFont, 38);
  EXPECT_GT(large->getContentSize().width, small->getContentSize().width);
  EXPECT_GT(large->getContentSize().width, 300.0f);  // the game then shows the small one
  EXPECT_GT(large->getContentSize().height, small->getContentSize().height);
  EXPECT_GT(Label::createWithTTF("死んだ", kFont, 60)->getContentSize().width, 0.0f);
}

TEST(Label, WrapsAtItsWidthWithMoreLinesForLongerText) {
  kit::Kit kit;
  auto comment = Label::createWithTTF("まだ大丈夫そうだ", kFont, 36, Size(570, 0), TextHAlignment::CENTER);
  EXPECT_EQ(comment->getStringNumLines(), 1u);
  // The eight letters need about 8 × 36 = 288 points, yet the label stays 570 wide, because a
  // width given at creation fixes the box and not just the wrapping.
  EXPECT_EQ(comment->getContentSize().width, 570.0f);
  float oneLine = comment->getContentSize().height;

  comment->setString("これを食べたら死ぬかもしれない。でも食べなければ飢えて死ぬ。どうする？よく考えて決めよう。");
  EXPECT_GE(comment->getStringNumLines(), 3u);
  EXPECT_EQ(comment->getContentSize().width, 570.0f);
  // The height grows by whole lines: it is the height measured for one line times the number of
  // lines.
  EXPECT_FLOAT_EQ(comment->getContentSize().height, oneLine * static_cast<float>(comment->getStringNumLines()));
  for (const engine::TextLine& line : comment->getLayout().lines) EXPECT_LE(line.width, 570.0f) << line.text;
}

TEST(Label, AMaxLineWidthWrapsButKeepsTheLabelAsWideAsItsText) {
  kit::Kit kit;
  auto label = Label::createWithTTF("あいうえおかきくけこ", kFont, 30);
  // Ten letters of 30 points need 300. Six fit into 200 and four go to the second line, so the
  // widest line is 6 × 30 = 180.
  label->setMaxLineWidth(200);
  EXPECT_EQ(label->getStringNumLines(), 2u);
  EXPECT_FLOAT_EQ(label->getContentSize().width, 180.0f);  // the six letters of one em that fit in 200
}

TEST(Label, LineBreaksAndLineHeightSetItsHeight) {
  kit::Kit kit;
  auto line = Label::createWithTTF("どれだけさまよえば気が済むのだろうか…\n何かを食べなければ死んでしまう！", kFont, 26,
                                   Size(), TextHAlignment::CENTER);
  line->setLineHeight(34);
  EXPECT_EQ(line->getStringNumLines(), 2u);
  // Two lines at the height set above: 2 × 34 = 68, whatever the font's own line height is.
  EXPECT_FLOAT_EQ(line->getContentSize().height, 68.0f);
  EXPECT_FLOAT_EQ(line->getLineHeight(), 34.0f);
  const auto& lines = line->getLayout().lines;
  // Centred: the shorter second line starts further right by half the difference.
  EXPECT_FLOAT_EQ(lines[1].origin.x - lines[0].origin.x, (lines[0].width - lines[1].width) / 2.0f);
}

TEST(Label, DimensionsFixItsSizeWhateverTheText) {
  kit::Kit kit;
  auto headline = Label::createWithTTF("死んだ", kFont, 60, Size(300, 0), TextHAlignment::CENTER);
  EXPECT_EQ(headline->getContentSize().width, 300.0f);
  // A height of 0 had left the box free to follow its text; now both sides are fixed.
  headline->setDimensions(300, 200);
  EXPECT_EQ(headline->getContentSize(), Size(300, 200));
  EXPECT_EQ(kit::labelText(headline.get()), "死んだ");
}

TEST(Label, ARangeOfLettersTakesItsOwnColour) {
  kit::Kit kit;
  auto review = Label::createWithTTF(kReview, kFont, 18, Size(), TextHAlignment::CENTER);
  review->setTextColor(Color4B(0, 0, 0, 255));
  review->setLineHeight(28);
  // The first two lines have 17 letters each and a line break after them, and five more letters
  // come before the coloured words: 17 + 1 + 17 + 1 + 5 = 41. The five coloured letters end at 45,
  // which is included.
  review->setLetterRangeColor(41, 45, Color3B::RED);
  EXPECT_EQ(kit::labelLetterColor(review.get(), 40), Color3B::BLACK);
  EXPECT_EQ(kit::labelLetterColor(review.get(), 41), Color3B::RED);
  EXPECT_EQ(kit::labelLetterColor(review.get(), 45), Color3B::RED);
  EXPECT_EQ(kit::labelLetterColor(review.get(), 46), Color3B::BLACK);

  auto texts = drawAlone(kit, review);
  ASSERT_EQ(texts.size(), 1u);
  std::string red;
  std::string black;
  for (const engine::TextRun& run : texts[0].runs) (run.color == Color4B(255, 0, 0, 255) ? red : black) += run.text;
  EXPECT_EQ(red, "５つ星評価");  // counting the line breaks as letters
  // Sizes are in bytes. The runs leave out the three line breaks, one byte each, and must hold
  // everything else.
  EXPECT_EQ(black.size() + red.size() + 3, kReview.size());
}

TEST(Label, ANewTextDropsTheOldTextsLetterColours) {
  kit::Kit kit;
  auto label = Label::createWithTTF("abcdef", kFont, 20);
  label->setLetterRangeColor(1, 2, Color3B::RED);
  label->setString("ghijkl");
  // The label's text colour was never changed, so the letter falls back to white.
  EXPECT_EQ(label->getLetterColor(1), Color3B::WHITE);
}

TEST(Label, DrawsItsRunsOnTheirBaselinesTintedByTheNode) {
  kit::Kit kit;
  auto label = Label::createWithTTF("体力\nおなか", kFont, 28);
  label->setTextColor(Color4B(255, 255, 0, 255));
  label->setOpacity(128);
  // With the anchor at the bottom-left corner, the label's local origin lands exactly on its
  // position, which the last check relies on.
  label->setAnchorPoint(engine::Vec2(0, 0));
  label->setPosition(100, 200);
  auto texts = drawAlone(kit, label);
  ASSERT_EQ(texts.size(), 1u);
  const engine::TextCommand& text = texts[0];
  EXPECT_EQ(text.fontFile, kFont);
  EXPECT_EQ(text.fontSize, 28.0f);
  ASSERT_EQ(text.runs.size(), 2u);
  EXPECT_EQ(text.runs[0].text, "体力");
  EXPECT_EQ(text.runs[1].text, "おなか");
  // The node's opacity ends up in the run's alpha: 255 × 128/255 = 128. The colour channels stay
  // as they were set.
  EXPECT_EQ(text.runs[0].color, Color4B(255, 255, 0, 128));
  EXPECT_EQ(text.runs[0].origin, label->getLayout().lines[0].origin);
  EXPECT_GT(text.runs[0].origin.y, text.runs[1].origin.y);
  EXPECT_EQ(text.transform.apply(engine::Vec2(0, 0)), engine::Vec2(100, 200));
}

TEST(Label, WithoutItsFontItKeepsItsTextButMeasuresAndDrawsNothing) {
  kit::Kit kit;
  auto label = Label::createWithTTF("死んだ", "fonts/Missing.ttf", 60);
  // A font that cannot be loaded leaves an empty size and a log line naming the file; the text
  // itself is kept.
  EXPECT_EQ(label->getContentSize(), Size());
  EXPECT_EQ(label->getString(), "死んだ");
  EXPECT_TRUE(kit.logged("fonts/Missing.ttf"));
  EXPECT_TRUE(drawAlone(kit, label).empty());
}
