#include "rules/DataRes.h"

#include <tinyxml2.h>

#include <cstring>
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

// An entry's fields, each the first child of its name, looked up in the order the catalogue writes them: while
// every field so far was the next child in turn, the next one is tried first, and none before it can have the
// name asked for (they matched the earlier, different names). An entry in another order falls back to a search.
class Fields {
 public:
  explicit Fields(const tinyxml2::XMLElement* entry) : entry_(entry), next_(entry->FirstChildElement()) {}

  const tinyxml2::XMLElement* find(const char* name) {
    if (inOrder_ && next_ && std::strcmp(next_->Name(), name) == 0) {
      const tinyxml2::XMLElement* found = next_;
      next_ = found->NextSiblingElement();
      return found;
    }
    inOrder_ = false;
    return entry_->FirstChildElement(name);
  }
  std::string text(const char* name) { return XmlRes::textOf(find(name)); }
  // Only the low 32 bits of each 64-bit reading are kept.
  int number(const char* name) { return static_cast<int>(XmlRes::longLongOf(find(name))); }

 private:
  const tinyxml2::XMLElement* entry_;
  const tinyxml2::XMLElement* next_;
  bool inOrder_ = true;
};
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
  Fields fields(entry);
  auto food = std::make_unique<FoodInfo>();
  food->arrayNumber = arrayNumber;
  food->foodCategory = fields.number("foodCategory");
  food->eatTxt = fields.text("eatTxt");
  food->Id = fields.number("Id");
  food->name = fields.text("name");
  food->risk = fields.number("risk");
  food->riskRange = fields.number("riskRange");
  food->stomach = fields.number("stomach");
  food->stamina = fields.number("stamina");
  food->incidence = fields.text("incidence");
  food->drawWeight = FoodInfo::weightOfIncidence(food->incidence);
  food->daysToAppeared = fields.number("daysToAppeared");
  for (int n = 0; n < FoodInfo::kCauseCount; ++n) food->causesOfDeath[n] = fields.text(kCauseElements[n]);
  for (int n = 0; n < FoodInfo::kCauseCount; ++n) food->deathImages[n] = fields.number(kImageElements[n]);
  food->turupowerpoint = fields.number("turupowerpoint");
  food->costToClose = fields.number("costToClose");
  return food;
}
