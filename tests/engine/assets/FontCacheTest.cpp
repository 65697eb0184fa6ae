/*
 * Opens fonts by name and size through the shared cache and checks their metrics, that repeated
 * requests share one font, and that failures give null with a helpful log line.
 */
#include "engine/assets/FontCache.h"

#include <gtest/gtest.h>

#include "tests/kit/Kit.h"

namespace {
constexpr const char* kGameFont = "fonts/JK_Gothic_M.ttf";
}  // namespace

TEST(FontCache, TheGamesFontNameOpensTheShippedJapaneseFont) {
  kit::Kit kit;
  engine::Font* font = engine::FontCache::getInstance()->getFont(kGameFont, 36);
  ASSERT_NE(font, nullptr) << "is the font copied into " << kit::binaryDir() << "/assets/fonts?";
  EXPECT_EQ(font->getSize(), 36);
  // IPA Gothic sets every kana and kanji one em wide.
  EXPECT_FLOAT_EQ(font->measure("死んだ"), 3 * 36.0f);
  EXPECT_GT(font->measure("体力"), font->measure("体"));
  // The one-pixel allowance leaves room for metrics that are rounded separately.
  EXPECT_GE(font->lineSkip(), font->ascent() + font->descent() - 1.0f);
  EXPECT_GT(font->ascent(), 0.0f);
}

TEST(FontCache, EachNameAndSizeIsOpenedOnce) {
  kit::Kit kit;
  engine::FontCache* fonts = engine::FontCache::getInstance();
  engine::Font* font = fonts->getFont(kGameFont, 28);
  ASSERT_NE(font, nullptr);
  // Sizes that differ by a fraction share one font: 28.2 gives the very pointer that 28 gave,
  // while 30 opens another.
  EXPECT_EQ(fonts->getFont(kGameFont, 28.2f), font);
  EXPECT_NE(fonts->getFont(kGameFont, 30), font);
}

TEST(FontCache, AFontThatCannotBeOpenedIsNoneAndSaysWhatToDo) {
  kit::Kit kit;
  EXPECT_EQ(engine::FontCache::getInstance()->getFont("fonts/Missing.ttf", 20), nullptr);
  EXPECT_TRUE(kit.logged("fonts/Missing.ttf"));
  EXPECT_TRUE(kit.logged("generated assets root"));
  EXPECT_EQ(engine::FontCache::getInstance()->getFont(kGameFont, 0), nullptr);
}
