#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "services/LocalizedName.h"
#include "tests/kit/CaseName.h"
#include "tests/kit/MakerServer.h"
#include "tests/kit/ScriptRun.h"
#include "tests/kit/TempFolder.h"

// With the game in English, everything a player reads is English: no shown text holds Japanese characters and
// no shown picture is the Japanese lettering of one that has an English twin. The states are those of the
// README's screenshot scripts (each played in English, every screenshot taken as a dump), and a few dialogs no
// screenshot shows.
namespace {

std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Kana, kanji and the Japanese punctuation and full-width forms: 「」、。！？：…
bool isJapanese(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xFF01 && c <= 0xFF9F);
}

bool holdsJapanese(const std::string& utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
    if (isJapanese(c)) return true;
    i += length;
  }
  return false;
}

// Every frame name the generator wrote, and every loose picture as the screens name it.
std::set<std::string> generatedPictures() {
  rapidjson::Document manifest;
  manifest.Parse(readText(kit::sourceDir() + "/assets/artworks/manifest.json").c_str());
  std::set<std::string> names;
  if (!manifest.IsObject()) return names;
  for (const auto& frame : manifest["frames"].GetObject()) names.insert(frame.name.GetString());
  // Loose pictures load by name through the "artworks" search path.
  const std::string searchPath = "artworks/";
  for (const auto& file : manifest["files"].GetArray()) {
    const std::string path = file.GetString();
    if (path.rfind(searchPath, 0) == 0) names.insert(path.substr(searchPath.size()));
  }
  return names;
}

const std::string kTwinEnd = "_en.png";

// What in one dump is not English: Japanese text, a Japanese-lettered picture, or an English twin that was
// never drawn.
std::vector<std::string> notEnglish(const rapidjson::Document& dump, const std::set<std::string>& pictures) {
  std::vector<std::string> found;
  for (const auto& node : dump["nodes"].GetArray()) {
    if (node["opacity"].GetUint() == 0) continue;
    const std::string name = node["name"].GetString();
    const std::string text = node["text"].GetString();
    const std::string picture = node["picture"].GetString();
    if (holdsJapanese(text)) found.push_back("text of \"" + name + "\": " + text);
    const std::string twin = localizedName(picture, engine::kLanguageEnglish);
    if (pictures.count(twin) && pictures.count(picture)) {
      found.push_back("picture of \"" + name + "\": " + picture + " (its English twin is not shown)");
    }
    const bool isTwin = picture.size() > kTwinEnd.size() &&
                        picture.compare(picture.size() - kTwinEnd.size(), kTwinEnd.size(), kTwinEnd) == 0;
    if (isTwin && !pictures.count(picture)) {
      found.push_back("picture of \"" + name + "\": " + picture + " (no such English twin in the sheets)");
    }
  }
  return found;
}

struct EnglishCase {
  const char* what;
  // A README screenshot script (scripts/screenshots/NAME.mscript), or empty.
  const char* screenshotScript;
  // Played after it, or alone.
  const char* then;
};

void PrintTo(const EnglishCase& c, std::ostream* out) { *out << c.what; }

const std::regex kScreenshotLine("screenshot docs/screenshots/(\\S+)\\.png");

const std::regex kDumpLine("(^|\n)dump (\\S+)");

// The script with its screenshots taken as dumps, and the files of all its dumps.
std::string withDumps(const std::string& script, std::vector<std::string>& dumps) {
  std::string dumping = std::regex_replace(script, kScreenshotLine, "dump $1.json");
  for (std::sregex_iterator at(dumping.begin(), dumping.end(), kDumpLine), end; at != end; ++at) {
    dumps.push_back((*at)[2].str());
  }
  return dumping;
}

class EnglishScreens : public testing::TestWithParam<EnglishCase> {};

TEST_P(EnglishScreens, ShowNothingJapanese) {
  const std::string folder = kit::sourceDir() + "/scripts/screenshots/";
  kit::MakerServer server;
  kit::ScriptRun run;
  run.makerServer = server.baseUrl();
  run.passRunOptions = false;
  // After the script's own first line: English over its language, and the screenshots' seed and clock.
  run.arguments = {"--lang", "en", "--seed", "1", "--now", "1700000000"};
  std::vector<std::string> dumps;
  std::string script;
  if (*GetParam().screenshotScript) {
    script = readText(folder + GetParam().screenshotScript + ".mscript");
    ASSERT_FALSE(script.empty()) << GetParam().screenshotScript;
    // A later launch: the one before it plays first over the same progress.
    std::smatch earlier;
    if (std::regex_search(script, earlier, std::regex("#after (\\S+)"))) {
      std::vector<std::string> ignored;
      kit::ScriptRun::Result before = run.play(withDumps(readText(folder + earlier[1].str()), ignored));
      ASSERT_EQ(before.exitCode, 0) << before.output;
    }
  }
  // The state the script ends in counts too.
  script = withDumps(script + GetParam().then + "dump end.json\n", dumps);
  kit::ScriptRun::Result result = run.play(script);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const std::set<std::string> pictures = generatedPictures();
  ASSERT_FALSE(pictures.empty()) << "assets/artworks/manifest.json is missing or unreadable";
  for (const std::string& file : dumps) {
    rapidjson::Document dump = run.dump(file);
    ASSERT_TRUE(dump.IsObject() && dump["nodes"].IsArray()) << file;
    for (const std::string& problem : notEnglish(dump, pictures)) ADD_FAILURE() << file << ": " << problem;
  }
}

// The first three days starve the wanderer (seed 1), as the death screenshot's script does.
#define STARVE \
  "wait 3\ntap dontEat\nwait 2\ntap nextDay\nwait 3\ntap dontEat\nwait 2\ntap nextDay\nwait 3\ntap dontEat\nwait 5\n"

INSTANTIATE_TEST_SUITE_P(
    Cases, EnglishScreens,
    testing::Values(
        EnglishCase{"home", "home", ""}, EnglishCase{"cross promotion", "cross-promotion", ""},
        EnglishCase{"day", "game-day", ""}, EnglishCase{"eaten", "game-eat", ""},
        EnglishCase{"death", "game-death", ""}, EnglishCase{"taru power", "game-taru-power", ""},
        // The last screenshot shows a food's card; its switch-off dialog follows (greyed: too little taru power).
        EnglishCase{"records", "record-screen", "tap record.card.switchOff\nwait 0.5\n"},
        EnglishCase{"left and other foods", "",
                    "#! --start game --size 640x1138\nwait 3\ntap dontEat\nwait 1.6\ndump left.json\ntap nextDay\n"
                    "wait 3\ntap taruPower\nwait 0.2\ntap taruOtherFood\nwait 0.5\ndump other.json\ntap taruLeft\n"
                    "wait 0.5\ndump chosen.json\n"},
        EnglishCase{"share reward", "", "#! --start game\n" STARVE "tap share\nwait 3\n"},
        EnglishCase{"video offer", "",
                    "#! --start record\nwait 3\ntap record.tab.collection\nwait 0.1\ntap record.video\nwait 0.5\n"
                    "dump offer.json\ntap record.videoDialog.watch\nwait 6\ntap adVideoClose\nwait 0.5\n"}),
    kit::CaseName());

TEST(EnglishShare, TheSharedResultNamesTheLastFoodInEnglish) {
  kit::ScriptRun run;
  run.start = "game";
  run.arguments = {"--lang", "en"};
  kit::ScriptRun::Result result = run.play(STARVE "dump death.json\ntap share\nwait 3\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const std::string lastFood = run.dump("death.json")["game"]["name"].GetString();
  const std::string shares = readText(run.dataFolder().file("shares.jsonl"));
  EXPECT_NE(shares.find("The last food found: " + lastFood + "."), std::string::npos) << shares;
  EXPECT_FALSE(holdsJapanese(lastFood) || holdsJapanese(shares)) << shares;
}

}  // namespace
