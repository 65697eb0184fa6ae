/*
 * Turns the running game's state into one JSON object. gameStateDump() asks the game for its
 * player, records and collection, and the helpers turn each into a value. It then searches the
 * scene tree for a node that can add details of its own. The values are built with the caller's
 * allocator, so they are meant for the document that allocator belongs to and must not outlive it.
 */
#include "platform/desktop/GameStateDump.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "frame/DumpSource.h"
#include "frame/Game.h"
#include "rules/Collection.h"
#include "rules/CollectionManager.h"
#include "rules/Food.h"
#include "rules/FoodManager.h"
#include "rules/Player.h"
#include "rules/Record.h"
#include "rules/RecordManager.h"

namespace {

using Allocator = rapidjson::Document::AllocatorType;

// The constructor that takes an allocator copies the characters, so the value does not depend on
// the source string living on. Passing the length keeps text with embedded zero characters whole.
rapidjson::Value string(const std::string& text, Allocator& allocator) {
  return rapidjson::Value(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

// The keys are string literals, which rapidjson refers to without copying.
rapidjson::Value player(const Player& player, Allocator& allocator) {
  rapidjson::Value entry(rapidjson::kObjectType);
  entry.AddMember("stamina", player.stamina, allocator);
  entry.AddMember("stomach", player.stomach, allocator);
  entry.AddMember("anotherFoodCount", player.anotherFoodCount, allocator);
  entry.AddMember("isDead", player.isDead, allocator);
  entry.AddMember("isStarved", player.isStarved, allocator);
  return entry;
}

rapidjson::Value records(const RecordManager& book, Allocator& allocator) {
  rapidjson::Value list(rapidjson::kArrayType);
  for (const Record& record : book.getAllRecords()) {
    rapidjson::Value entry(rapidjson::kObjectType);
    entry.AddMember("reason", string(record.reason, allocator), allocator);
    entry.AddMember("description", string(record.description, allocator), allocator);
    entry.AddMember("date", string(record.date, allocator), allocator);
    entry.AddMember("days", record.days, allocator);
    entry.AddMember("deathIndex", record.deathIndex, allocator);
    // PushBack moves the value and leaves entry null, so a fresh object is made for each record.
    list.PushBack(entry, allocator);
  }
  return list;
}

rapidjson::Value collection(const FoodManager& foods, CollectionManager& collections, Allocator& allocator) {
  rapidjson::Value list(rapidjson::kArrayType);
  std::vector<Food> categories = foods.getAllFoods();
  // Category and index are positions in the food manager's lists, and the same pair looks up the
  // collection entry.
  for (int category = 0; category < static_cast<int>(categories.size()); ++category) {
    for (int index = 0; index < static_cast<int>(categories[category].foods.size()); ++index) {
      const Collection* food = collections.getCollection(category, index);
      // Foods without an entry are skipped, so the list can be shorter than the catalogue; readers
      // should go by the category and index written below, not by position.
      if (!food) continue;
      rapidjson::Value entry(rapidjson::kObjectType);
      entry.AddMember("category", category, allocator);
      entry.AddMember("index", index, allocator);
      entry.AddMember("unlocked", food->isUnlock(), allocator);
      entry.AddMember("isNewMark", food->isNew(), allocator);
      entry.AddMember("noEat", food->toggledNoEat(), allocator);
      entry.AddMember("eatCount", food->getEat(), allocator);
      entry.AddMember("deathCount", food->getDeath(), allocator);
      rapidjson::Value causes(rapidjson::kArrayType);
      // One boolean for each cause in numeric order, so the place in the array is the cause's
      // number.
      for (int cause = 0; cause < Collection::kCauseCount; ++cause)
        causes.PushBack(food->isUnlockDeathCause(cause), allocator);
      entry.AddMember("deathCauses", causes, allocator);
      list.PushBack(entry, allocator);
    }
  }
  return list;
}

// Searches depth first, a node before its children, and stops at the first match, so at most one
// source contributes. The pointer refers into the scene tree and is good only while that node
// lives.
const DumpSource* dumpSourceIn(const engine::Node& node) {
  if (auto* source = dynamic_cast<const DumpSource*>(&node)) return source;
  for (const auto& child : node.getChildren()) {
    if (const DumpSource* source = dumpSourceIn(*child)) return source;
  }
  return nullptr;
}

}  // namespace

rapidjson::Value gameStateDump(const engine::Scene* scene, Allocator& allocator) {
  // Without a game the result is JSON null, which a reader can tell from a game whose parts are
  // absent.
  if (!Game::hasInstance()) return rapidjson::Value(rapidjson::kNullType);
  Game* game = Game::getInstance();
  rapidjson::Value state(rapidjson::kObjectType);
  state.AddMember("mode", static_cast<int>(game->getMode()), allocator);
  state.AddMember("dieCount", game->getDieCount(), allocator);
  // A part the game does not have is left out rather than written as null, here and below, so
  // readers must allow for missing keys.
  if (Player* wanderer = game->getPlayer()) state.AddMember("player", player(*wanderer, allocator), allocator);
  if (RecordManager* book = game->getRecordManager()) {
    state.AddMember("savedCount", book->getSavedCount(), allocator);
    state.AddMember("records", records(*book, allocator), allocator);
  }
  FoodManager* foods = game->getFoodManager();
  CollectionManager* collections = game->getCollectionManager();
  // Needs both managers: one gives the list of foods to walk, the other the progress on each.
  if (foods && collections) state.AddMember("collection", collection(*foods, *collections, allocator), allocator);
  if (scene) {
    // The source writes straight into the same object. AddMember does not look for an existing
    // key, so its names must differ from the ones used above.
    if (const DumpSource* source = dumpSourceIn(*scene)) source->dumpDay(state, allocator);
  }
  return state;
}
