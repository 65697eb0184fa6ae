#include "rules/DataRes.h"

#include <tinyxml2.h>

#include <string>

#include "engine/base/Log.h"

namespace {
constexpr int kNumberListLength = 5;
constexpr const char* kCauseElements[FoodInfo::kCauseCount] = {"causeOfDeath1", "causeOfDeath2", "causeOfDeath3"};
constexpr const char* kImageElements[FoodInfo::kCauseCount] = {"deathimage1", "deathimage2", "deathimage3"};

const tinyxml2::XMLElement* child(const tinyxml2::XMLElement* element, const char* name) {
  return element ? element->FirstChildElement(name) : nullptr;
}

const tinyxml2::XMLElement* firstChild(const tinyxml2::XMLElement* element) {
  return element ? element->FirstChildElement() : nullptr;
}
}  // namespace

void DataRes::readData(const tinyxml2::XMLElement* root) {
  foodManager_ = std::make_unique<FoodManager>();

  // The number lists belong to the file's form; no rule uses their values.
  int ints[kNumberListLength];
  float floats[kNumberListLength];
  long long longLongs[kNumberListLength];
  getXMLintArray(child(root, "IntArray"), ints, kNumberListLength);
  getXMLfloatArray(child(root, "FloatArray"), floats, kNumberListLength);
  getXMLlonglongArray(child(root, "LongLongArray"), longLongs, kNumberListLength);

  for (int i = 1; i <= kCategoryCount; ++i) {
    std::string arrayName = "FoodArray" + std::to_string(i);
    std::vector<std::unique_ptr<FoodInfo>> entries;
    // Entries are taken in document order whatever their element names.
    for (auto* entry = firstChild(child(root, arrayName.c_str())); entry; entry = entry->NextSiblingElement()) {
      entries.push_back(readFood(entry, i));
    }
    foodManager_->addCategory(std::move(entries));
  }
  engine::logDebug("foodvector:%ld", static_cast<long>(kCategoryCount));

  struct NamedTable {
    const char* element;
    FoodManager::TextTable& table;
  };
  for (const NamedTable& named :
       {NamedTable{"EatDoneTxt", foodManager_->eatDoneTexts}, NamedTable{"RiskTxt", foodManager_->riskTexts},
        NamedTable{"StateTxt", foodManager_->stateTexts}}) {
    for (auto* group = firstChild(child(root, named.element)); group; group = group->NextSiblingElement()) {
      std::vector<std::string>& texts = named.table.emplace_back();
      for (auto* text = group->FirstChildElement(); text; text = text->NextSiblingElement()) {
        texts.push_back(textOf(text));
      }
    }
  }

  foodManager_->homeText = textOf(firstChild(child(root, "HomeTxt")));
  foodManager_->recordText = textOf(firstChild(child(root, "RecordTxt")));
  foodManager_->gameText = textOf(firstChild(child(root, "GameTxt")));
}

std::unique_ptr<FoodInfo> DataRes::readFood(const tinyxml2::XMLElement* entry, int arrayNumber) const {
  // Only the low 32 bits of each 64-bit reading are kept.
  auto readInt = [entry](const char* name) { return static_cast<int>(getXMLLongLongValue(entry, name)); };

  auto food = std::make_unique<FoodInfo>();
  food->arrayNumber = arrayNumber;
  food->foodCategory = readInt("foodCategory");
  food->eatTxt = getXMLStringValue(entry, "eatTxt");
  food->Id = readInt("Id");
  food->name = getXMLStringValue(entry, "name");
  food->risk = readInt("risk");
  food->riskRange = readInt("riskRange");
  food->stomach = readInt("stomach");
  food->stamina = readInt("stamina");
  food->incidence = getXMLStringValue(entry, "incidence");
  food->daysToAppeared = readInt("daysToAppeared");
  for (int n = 0; n < FoodInfo::kCauseCount; ++n) food->causesOfDeath[n] = getXMLStringValue(entry, kCauseElements[n]);
  for (int n = 0; n < FoodInfo::kCauseCount; ++n) food->deathImages[n] = readInt(kImageElements[n]);
  food->turupowerpoint = readInt("turupowerpoint");
  food->costToClose = readInt("costToClose");
  return food;
}
