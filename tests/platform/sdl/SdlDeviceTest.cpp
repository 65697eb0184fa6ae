/*
 * Checks the two hooks that let the engine use SDL: one supplies the preferred language, the other
 * reads files. Both change state shared by the whole process, so the language fixture saves and
 * restores the locale variables around its test, and the file test puts back the assets root and
 * the default file source at its end.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "platform/sdl/SdlDevice.h"
#include "tests/kit/TempFolder.h"

namespace {

// The environment's locale variables for the length of a test, restored after.
class Locales : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // The value is copied, since the pointer from getenv may not survive the changes below. An
      // unset variable is kept apart from an empty one so that TearDown can restore either.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
    // A language set by hand wins over every locale, so it has to be dropped before SDL is asked.
    engine::Application::useEnvironmentLanguage();
    sdl_device::takeLanguageFromSdl();
  }
  void TearDown() override {
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, nullptr);
    // An empty source takes SDL's hook out again, so that later tests do not ask SDL.
    engine::Application::setLocaleSource({});
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        setenv(kNames[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
  }

  // TearDown pairs these with saved_ by index. The last name is the environment's form of SDL's
  // hint; left set, it would win over SDL_SetHint in the cases.
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE", "SDL_PREFERRED_LOCALES"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(Locales, TheLanguageIsTheFirstLocaleSdlPrefersElseTheEnvironments) {
  const struct {
    const char* name;
    const char* sdlHint;
    const char* lcAll;
    const char* lang;
    int language;
  } cases[] = {
      {"SDL's first choice over the environment", "ja_JP,en_US", "fr_FR.UTF-8", "fr_FR.UTF-8",
       engine::kLanguageJapanese},
      {"a bare language", "fr", nullptr, nullptr, engine::kLanguageFrench},
      // SDL reads LANG on Linux, not LC_ALL: with LANG unset it tells none, and the environment's order holds.
      {"SDL tells none", nullptr, "ja_JP.UTF-8", nullptr, engine::kLanguageJapanese},
      {"nothing anywhere", nullptr, nullptr, nullptr, engine::kLanguageEnglish},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, c.sdlHint);
    // Each case sets or clears both variables, so nothing carries over from the case before.
    c.lcAll ? setenv("LC_ALL", c.lcAll, 1) : unsetenv("LC_ALL");
    c.lang ? setenv("LANG", c.lang, 1) : unsetenv("LANG");
    EXPECT_EQ(engine::Application::getCurrentLanguage(), c.language);
  }
  SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "ja");
  engine::Application::setCurrentLanguage(engine::kLanguageEnglish);
  EXPECT_EQ(engine::Application::getCurrentLanguage(), engine::kLanguageEnglish) << "--lang wins";
  // Drops the language forced above, which would otherwise outlast this test.
  engine::Application::useEnvironmentLanguage();
}

TEST(SdlFiles, AssetsAndFilesAreReadThroughSdl) {
  kit::TempFolder folder;
  // The explicit length keeps the text after the zero byte: 9 letters, the zero and 16 more make
  // 26. Without it the string would stop at "catalogue" and the test could not show that whole
  // files survive a zero.
  std::string bytes("catalogue\0with a zero byte", 26);
  kit::writeFile(folder.file("data/sample.xml"), bytes);
  sdl_device::readFilesThroughSdl();
  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::string root = files->assetsRoot();
  files->setAssetsRoot(folder.path());
  EXPECT_EQ(files->getStringFromFile("data/sample.xml"), bytes);
  EXPECT_EQ(engine::FileUtils::readFile(folder.file("data/sample.xml"), 9), "catalogue") << "only its start";
  EXPECT_FALSE(files->isFileExist("data")) << "a folder is no asset";
  EXPECT_FALSE(files->isFileExist("data/missing.xml"));
  EXPECT_EQ(engine::FileUtils::readFile(folder.file("data")), std::nullopt);
  files->setAssetsRoot(root);
  engine::FileUtils::setFileSource({});
}

}  // namespace
