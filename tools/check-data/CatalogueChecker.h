#pragma once

#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

// Something in a food data file that the game would read wrongly or not at all.
struct CatalogueProblem {
  int line;
  std::string message;
};

// Checks a food data file against what the game takes for granted when it reads it. The game's own reader
// validates nothing: a missing number reads as 0, a missing text as "", a misnumbered entry updates another
// food's collection entry. This finds those before a player does.
class CatalogueChecker {
 public:
  // What a number field may hold (the table is in CatalogueChecker.cpp).
  struct Range;

  // Checks the whole text of a data file; the problems come back sorted by line.
  std::vector<CatalogueProblem> check(const std::string& xmlText);

  // What the file holds, for the summary line.
  int categoryCount() const { return categoryCount_; }
  int foodCount() const { return foodCount_; }

 private:
  void checkRepeats(const tinyxml2::XMLElement* parent, const std::vector<std::string>& names,
                    const std::string& where);
  void checkCategory(const tinyxml2::XMLElement* root, int arrayNumber);
  void checkFood(const tinyxml2::XMLElement* food, const std::string& where, int position);
  void checkInteger(const tinyxml2::XMLElement* field, const std::string& where);
  void checkRange(const tinyxml2::XMLElement* field, const Range& range, const std::string& where);
  void checkEatTxt(const tinyxml2::XMLElement* field, const std::string& where);
  void checkNothingFoundFallback(const tinyxml2::XMLElement* category);
  // Checks the group count of a text table (0: any count) and that no group is empty; returns the texts per group.
  std::vector<int> checkTextTable(const tinyxml2::XMLElement* root, const char* name, int expectedGroups);
  void report(int line, std::string message);

  std::vector<CatalogueProblem> problems_;
  std::vector<int> eatDoneSizes_;
  int categoryCount_ = 0;
  int foodCount_ = 0;
  bool foodOnDayOne_ = false;
};
