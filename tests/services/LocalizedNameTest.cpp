/*
 * Checks with a table of cases that localizedName() leaves a name alone for Japanese and puts
 * "_en" before the extension for English and French, or at the end when the only dot is in a
 * folder's name.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "services/LocalizedName.h"

TEST(LocalizedName, JapaneseKeepsTheNameAndEveryOtherLanguageNamesTheEnglishTwin) {
  const struct {
    const char* name;
    int language;
    const char* expected;
  } cases[] = {
      {"btn_eat_off.png", engine::kLanguageJapanese, "btn_eat_off.png"},
      {"btn_eat_off.png", engine::kLanguageEnglish, "btn_eat_off_en.png"},
      {"btn_eat_off.png", engine::kLanguageFrench, "btn_eat_off_en.png"},
      // The extension is the last name's: folders keep their dots.
      {"turupower/btn_ok_off.png", engine::kLanguageEnglish, "turupower/btn_ok_off_en.png"},
      {"data/sample.xml", engine::kLanguageEnglish, "data/sample_en.xml"},
      {"v1.2/readme", engine::kLanguageEnglish, "v1.2/readme_en"},
      {"", engine::kLanguageJapanese, ""},
  };
  // Not fatal, so one wrong case does not hide the others.
  for (const auto& c : cases) EXPECT_EQ(localizedName(c.name, c.language), c.expected) << c.name << " " << c.language;
}
