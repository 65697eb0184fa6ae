#include "platform/desktop/FoodDataCheck.h"

#include "engine/platform/FileUtils.h"
#include "frame/Game.h"
#include "rules/DataRes.h"
#include "rules/Food.h"
#include "rules/FoodManager.h"

std::optional<std::string> foodDataProblem() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string file = Game::kFoodDataFile;
  if (!files->isFileExist(file)) {
    return "the food data file " + file + " is not in the assets folder " + files->assetsRoot() +
           "; pass --assets DIR with the folder that holds " + file + " (the repository's assets/)";
  }
  DataRes data;
  data.init(file);
  std::size_t foods = 0;
  if (data.getFoodManager()) {
    for (const Food& category : data.getFoodManager()->getAllFoods()) foods += category.foods.size();
  }
  if (foods > 0) {
    // The game then starts on this reading rather than parsing the file again.
    Game::provideFoodData(files->fullPathForFilename(file), data.takeFoodManager());
    return std::nullopt;
  }
  return "the food data file " + files->fullPathForFilename(file) +
         " cannot be read as a food catalogue (not well-formed XML, or no \"data\" element with foods); "
         "restore it from the repository and check it with mirelo4-check-data " +
         file;
}
