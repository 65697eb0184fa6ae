/*
 * Tests the food data by really parsing it and returns a message to show, or nothing when the game
 * can start. The required file must first exist and then parse; its English twin is parsed only if
 * it exists and the first file passed, so one problem is reported at a time.
 */
#include "platform/desktop/FoodDataCheck.h"

#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "frame/Game.h"
#include "rules/DataRes.h"
#include "rules/Food.h"
#include "rules/FoodManager.h"
#include "services/LocalizedName.h"

namespace {
// A file counts as readable only if its categories hold at least one food in total. A failed parse
// without a manager and a catalogue of empty categories both leave the count at 0 and end in the
// same message.
std::optional<std::string> unreadableCatalogue(const std::string& file) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  DataRes data;
  data.init(file);
  std::size_t foods = 0;
  if (data.getFoodManager()) {
    for (const Food& category : data.getFoodManager()->getAllFoods()) foods += category.foods.size();
  }
  // Only the reading of the file the game will use is handed over; the other is dropped with
  // `data`. The manager is taken out last, after the foods were counted through it.
  if (foods > 0) {
    // The game then starts on this reading rather than parsing its file again.
    if (file == Game::foodDataFile()) Game::provideFoodData(files->fullPathForFilename(file), data.takeFoodManager());
    return std::nullopt;
  }
  return "the food data file " + files->fullPathForFilename(file) +
         " cannot be read as a food catalogue (not well-formed XML, or no \"data\" element with foods); "
         "restore it from the repository and check it with mirelo4-check-data " +
         file;
}
}  // namespace

std::optional<std::string> foodDataProblem() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string file = Game::kFoodDataFile;
  if (!files->isFileExist(file)) {
    return "the food data file " + file + " is not in the assets folder " + files->assetsRoot() +
           "; pass --assets DIR with the folder that holds " + file + " (the repository's assets/)";
  }
  // The English twin is optional (English then plays the Japanese catalogue), but one that is there must read.
  const std::string english = localizedName(file, engine::kLanguageEnglish);
  std::optional<std::string> problem = unreadableCatalogue(file);
  if (!problem && files->isFileExist(english)) problem = unreadableCatalogue(english);
  return problem;
}
