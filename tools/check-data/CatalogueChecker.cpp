/*
 * Parses a food data file into an XML tree, walks it and gathers each finding as a line number
 * with a message. check() is the way in: it clears the last run's state, stops early when there is
 * no <data> tree to walk, then looks at repeated names, the text tables and the categories, and
 * sorts what was found. The text tables come before the foods because a food's eatTxt is judged by
 * the group sizes of EatDoneTxt. The helpers pass over fields that are absent or not numbers when
 * another check reports them, so one mistake gives one message.
 */
#include "tools/check-data/CatalogueChecker.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>

using tinyxml2::XMLElement;

namespace {
// Also the number of the last category, which alone gets the fallback check.
constexpr int kCategoryCount = 7;
constexpr int kRiskBands = 7;
constexpr int kStatusGroups = 3;
constexpr int kFirstFoodClass = 1;
constexpr int kLastFoodClass = 6;
// Both the highest daysToAppeared allowed and the value the first entry of FoodArray7 must have.
constexpr int kNothingFoundDay = 99;
// The categories the day's food is drawn from; FoodArray7 holds the nothing-found entries.
constexpr int kDrawnCategories = 6;
constexpr int kLastDeathPicture = 12;

// The draw's incidence words: three times, once, twice in the bag. Any other word also goes in twice, but in
// a catalogue it is a typo of one of these.
const std::vector<std::string> kIncidences = {"high", "low", "normal"};

// Fields whose text must be a whole number. Being here gives a field no limits: stomach and
// stamina may hold any int, while a bounded field also needs a row in kRanges or a check of its
// own in checkFood.
const std::vector<std::string> kIntegerFields = {"foodCategory", "Id",          "risk",           "riskRange",
                                                 "stomach",      "stamina",     "daysToAppeared", "deathimage1",
                                                 "deathimage2",  "deathimage3", "turupowerpoint", "costToClose"};
// Texts that must not be empty. A missing element is reported by the presence loop in checkFood
// instead.
const std::vector<std::string> kNamingFields = {"name", "causeOfDeath1", "causeOfDeath2", "causeOfDeath3"};
// This list serves the repeat check alone. Whether an element is there at all is for checkCategory
// and checkTextTable.
const std::vector<std::string> kTopLevelNames = {"FoodArray1", "FoodArray2", "FoodArray3", "FoodArray4", "FoodArray5",
                                                 "FoodArray6", "FoodArray7", "EatDoneTxt", "RiskTxt",    "StateTxt",
                                                 "HomeTxt",    "RecordTxt",  "GameTxt"};

// Built from the lists above, so a field added to one of them is also checked for presence and
// repeats.
std::vector<std::string> foodFieldNames() {
  std::vector<std::string> names = kIntegerFields;
  names.insert(names.end(), kNamingFields.begin(), kNamingFields.end());
  names.insert(names.end(), {"eatTxt", "incidence"});
  return names;
}

// GetText() returns null for an element with no text, such as <name/>, and a std::string must not
// be built from null.
std::string textOf(const XMLElement* element) {
  const char* text = element->GetText();
  return text ? text : "";
}

// Elements only, in file order. Comments and loose text between them are left out, so they don't
// shift the positions that Ids and group letters are compared with.
std::vector<const XMLElement*> childrenOf(const XMLElement* parent) {
  std::vector<const XMLElement*> children;
  for (const XMLElement* child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
    children.push_back(child);
  }
  return children;
}

// The whole text as a decimal int, surrounding spaces allowed; nothing when anything else is in it.
std::optional<int> strictInteger(const std::string& text) {
  // Both searches give npos when the text is empty or all spaces, so testing one of them is
  // enough.
  size_t begin = text.find_first_not_of(" \t\r\n");
  size_t end = text.find_last_not_of(" \t\r\n");
  if (begin == std::string::npos) return std::nullopt;
  std::string number = text.substr(begin, end - begin + 1);
  // One leading sign is allowed: for "-5" the digit test starts at index 1, for "5" at index 0.
  size_t digits = (number[0] == '-' || number[0] == '+') ? 1 : 0;
  // A lone "-" needs its own test, because all_of over no characters is true.
  if (digits == number.size() ||
      !std::all_of(number.begin() + digits, number.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  // strtoll sets errno on overflow but doesn't clear it on success, so an old ERANGE would make a
  // good number look too large.
  errno = 0;
  long long value = std::strtoll(number.c_str(), nullptr, 10);
  // Two limits are at work: "3000000000" fits 64 bits but not an int, and a number of 30 digits
  // already overflows strtoll.
  if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return std::nullopt;
  return int(value);
}

// What the game's reader makes of the text: a leading decimal number as 64 bits, cut to its low 32.
int numberTheGameReads(const std::string& text) {
  // "12abc" gives 12, "abc" gives 0, and "4294967297", which is 2^32 + 1, gives 1. It is used only
  // to tell the reader of a message what the bad text turns into.
  return int(int32_t(uint32_t(std::strtoll(text.c_str(), nullptr, 10))));
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

// What a number field may hold, both ends included, and what a value outside does in the game.
struct CatalogueChecker::Range {
  // The name of the food's child element, used both to find it and to name it in the message.
  const char* field;
  int low;
  int high;
  // Goes in brackets at the end of the message, so it is worded as a phrase without a full stop.
  const char* why;
};
// Each field here is also in kIntegerFields, which is what lets checkRange stay silent about text
// that is no number. A high of INT_MAX means there is no upper limit, and the message then says
// "or more".
static const CatalogueChecker::Range kRanges[] = {
    {"risk", 0, 100, "a risk is a percentage"},
    {"riskRange", 0, 100, "the width of the random addition to the risk: 0 for none, at most the whole scale"},
    {"daysToAppeared", 1, kNothingFoundDay, "a food is drawn from its first day, 1 to 98, or is a nothing-found entry"},
    {"deathimage1", 0, kLastDeathPicture, "the death pictures run 1 to 12, 0 the default"},
    {"deathimage2", 0, kLastDeathPicture, "the death pictures run 1 to 12, 0 the default"},
    {"deathimage3", 0, kLastDeathPicture, "the death pictures run 1 to 12, 0 the default"},
    {"turupowerpoint", 0, INT_MAX, "a meal earns taru power, it never takes it"},
    {"costToClose", 0, INT_MAX, "a price is never negative"},
};

std::vector<CatalogueProblem> CatalogueChecker::check(const std::string& xmlText) {
  // One checker can be used for several files. A foodOnDayOne_ left true by an earlier file would
  // hide the day 1 problem in the next.
  problems_.clear();
  eatDoneSizes_.clear();
  categoryCount_ = 0;
  foodCount_ = 0;
  foodOnDayOne_ = false;

  // The same parse settings as the game's reader, so both see the same text.
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  if (document.Parse(xmlText.data(), xmlText.size()) != tinyxml2::XML_SUCCESS) {
    // ErrorStr() repeats the name and line before the detail ("... Line number=4: XMLElement name=food").
    std::string detail = document.ErrorStr();
    // Keeps what follows the first ": ", so the example above becomes ", XMLElement name=food".
    // Without a colon there is no detail to add, and the message has the error name alone.
    size_t colon = detail.find(": ");
    detail = colon == std::string::npos ? "" : ", " + detail.substr(colon + 2);
    report(document.ErrorLineNum(), std::string("not well-formed XML (") + document.ErrorName() + detail +
                                        "); the game would read no foods from this file");
    return problems_;
  }
  const XMLElement* root = document.FirstChildElement("data");
  if (!root) {
    const XMLElement* other = document.RootElement();
    report(other ? other->GetLineNum() : 1, std::string("the root element must be <data>") +
                                                (other ? std::string(", not <") + other->Name() + ">" : "") +
                                                "; the game would read nothing from this file");
    return problems_;
  }

  checkRepeats(root, kTopLevelNames, "<data>");
  // Only this table's sizes are kept. If the table is missing they stay empty, and each food with
  // a capital letter in eatTxt is reported as well.
  eatDoneSizes_ = checkTextTable(root, "EatDoneTxt", 0);
  checkTextTable(root, "RiskTxt", kRiskBands);
  checkTextTable(root, "StateTxt", kStatusGroups);
  for (int arrayNumber = 1; arrayNumber <= kCategoryCount; ++arrayNumber) checkCategory(root, arrayNumber);
  // Can be judged only after all categories, since one food in any of the first six is enough. No
  // single food is at fault, so the problem goes on the root's line.
  if (!foodOnDayOne_) {
    report(root->GetLineNum(),
           "no food of FoodArray1 to FoodArray6 can appear on day 1 (daysToAppeared 1); every "
           "run would start with nothing found");
  }

  // Problems are found check by check, not from top to bottom. A stable sort keeps those on the
  // same line in the order they were found.
  std::stable_sort(problems_.begin(), problems_.end(),
                   [](const CatalogueProblem& a, const CatalogueProblem& b) { return a.line < b.line; });
  return problems_;
}

// Reports each later child whose name was seen before under the same parent. The other checks use
// FirstChildElement, so they too look only at the first one. Names outside the list are passed
// over.
void CatalogueChecker::checkRepeats(const XMLElement* parent, const std::vector<std::string>& names,
                                    const std::string& where) {
  std::map<std::string, int> firstLine;
  for (const XMLElement* child : childrenOf(parent)) {
    std::string name = child->Name();
    if (std::find(names.begin(), names.end(), name) == names.end()) continue;
    auto [seen, isFirst] = firstLine.emplace(name, child->GetLineNum());
    if (!isFirst) {
      report(child->GetLineNum(), "<" + name + "> appears again in " + where +
                                      "; the game reads only the one on line " + std::to_string(seen->second));
    }
  }
}

void CatalogueChecker::checkCategory(const XMLElement* root, int arrayNumber) {
  std::string name = "FoodArray" + std::to_string(arrayNumber);
  const XMLElement* category = root->FirstChildElement(name.c_str());
  if (!category) {
    report(root->GetLineNum(), "no <" + name + ">: the game needs all seven categories FoodArray1 to FoodArray7");
    return;
  }
  // Counts categories that are present, even one without foods.
  ++categoryCount_;
  int position = 0;
  // Each child element counts as a food whatever its tag, and the position starts again at 1 in
  // each category.
  for (const XMLElement* food : childrenOf(category)) {
    ++position;
    ++foodCount_;
    std::string where = "food " + std::to_string(position) + " of " + name;
    // The name makes messages easier to follow, as in "food 3 of FoodArray2 (Melon)"; without one,
    // the position has to do.
    if (const XMLElement* foodName = food->FirstChildElement("name"); foodName && !textOf(foodName).empty()) {
      where += " (" + textOf(foodName) + ")";
    }
    checkFood(food, where, position);
    const XMLElement* day = food->FirstChildElement("daysToAppeared");
    std::optional<int> first = day ? strictInteger(textOf(day)) : std::nullopt;
    // A day of 0 or less is reported by the range check, but still counts here, so that mistake
    // doesn't bring the day 1 problem with it. FoodArray7 doesn't count, whatever its days.
    if (arrayNumber <= kDrawnCategories && first && *first <= 1) foodOnDayOne_ = true;
  }
  if (arrayNumber == kCategoryCount) checkNothingFoundFallback(category);
}

// Runs all checks on one food without stopping at the first problem. A missing field is reported
// once by the presence loop, and each later check skips a field it can't find.
void CatalogueChecker::checkFood(const XMLElement* food, const std::string& where, int position) {
  const std::vector<std::string> fields = foodFieldNames();
  checkRepeats(food, fields, where);
  for (const std::string& name : fields) {
    if (!food->FirstChildElement(name.c_str())) report(food->GetLineNum(), where + " has no <" + name + ">");
  }
  for (const std::string& name : kIntegerFields) {
    if (const XMLElement* field = food->FirstChildElement(name.c_str())) checkInteger(field, where);
  }
  for (const Range& range : kRanges) {
    if (const XMLElement* field = food->FirstChildElement(range.field)) checkRange(field, range, where);
  }
  for (const std::string& name : kNamingFields) {
    const XMLElement* field = food->FirstChildElement(name.c_str());
    if (field && textOf(field).empty()) report(field->GetLineNum(), where + " has an empty <" + name + ">");
  }
  if (const XMLElement* field = food->FirstChildElement("eatTxt")) checkEatTxt(field, where);

  if (const XMLElement* field = food->FirstChildElement("incidence")) {
    std::string incidence = textOf(field);
    // Emptiness is tested first because front() and back() need at least one character. The casts
    // below are needed because isspace is undefined for negative values, which a char of non-ASCII
    // text can have.
    if (incidence.empty()) {
      report(field->GetLineNum(), where + " has an empty <incidence>; use \"high\", \"low\" or another word");
    } else if (std::isspace(static_cast<unsigned char>(incidence.front())) ||
               std::isspace(static_cast<unsigned char>(incidence.back()))) {
      report(field->GetLineNum(), where + ": incidence " + quoted(incidence) +
                                      " has spaces around it; the draw compares it exactly, so it counts as neither "
                                      "\"high\" nor \"low\"");
    } else if (std::find(kIncidences.begin(), kIncidences.end(), incidence) == kIncidences.end()) {
      // The comparison is exact, so "High" ends up here just like an unknown word.
      report(field->GetLineNum(), where + ": incidence " + quoted(incidence) +
                                      " is none of \"high\", \"low\" and \"normal\"; the draw would count it as "
                                      "\"normal\"");
    }
  }
  if (const XMLElement* field = food->FirstChildElement("Id")) {
    std::optional<int> id = strictInteger(textOf(field));
    // The position within the category is the only Id accepted: a third food with Id 4 is
    // reported, and two foods of one category can't share an Id unnoticed.
    if (id && *id != position) {
      report(field->GetLineNum(), where + " has Id " + std::to_string(*id) +
                                      "; Ids must run 1, 2, 3... in file order " + "(this one must be " +
                                      std::to_string(position) +
                                      "), or eating it updates another food's collection entry");
    }
  }
  if (const XMLElement* field = food->FirstChildElement("foodCategory")) {
    std::optional<int> foodClass = strictInteger(textOf(field));
    // This is the food's class, not the number of its FoodArray: 7 is reported even though there
    // are seven categories.
    if (foodClass && (*foodClass < kFirstFoodClass || *foodClass > kLastFoodClass)) {
      report(field->GetLineNum(), where + " has foodCategory " + std::to_string(*foodClass) +
                                      "; it must be a class from 1 to 6 (it prices switching the food off)");
    }
  }
}

// Shows the text next to the number the game would make of it: "12abc" is reported as read as 12,
// and "5000000000", too large for an int, as 705032704.
void CatalogueChecker::checkInteger(const XMLElement* field, const std::string& where) {
  std::string text = textOf(field);
  if (strictInteger(text)) return;
  report(field->GetLineNum(), where + ": <" + field->Name() + "> holds " + quoted(text) +
                                  ", not a whole number; the game would read " +
                                  std::to_string(numberTheGameReads(text)));
}

// A daysToAppeared of 100 is reported with "it must be 1 to 99", a costToClose of -5 with "it must
// be 0 or more".
void CatalogueChecker::checkRange(const XMLElement* field, const Range& range, const std::string& where) {
  std::optional<int> value = strictInteger(textOf(field));
  if (!value || (*value >= range.low && *value <= range.high)) return;  // a non-number is reported already
  std::string high = range.high == INT_MAX ? "" : " to " + std::to_string(range.high);
  std::string bounds =
      range.high == INT_MAX ? std::to_string(range.low) + " or more" : std::to_string(range.low) + high;
  report(field->GetLineNum(), where + ": <" + range.field + "> is " + std::to_string(*value) + "; it must be " +
                                  bounds + " (" + range.why + ")");
}

void CatalogueChecker::checkEatTxt(const XMLElement* field, const std::string& where) {
  std::string letter = textOf(field);
  // The size is in bytes, so "a", "AB", "A " and a single accented letter all fail. Past this test
  // the letter can be used as an index.
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') {
    report(field->GetLineNum(),
           where + ": eatTxt " + quoted(letter) + " must be one capital letter A to Z naming an EatDoneTxt group");
    return;
  }
  // "C" gives 2. With two groups the valid indexes are 0 and 1, so it is reported, and the message
  // says "2 groups (A to B)".
  size_t group = size_t(letter[0] - 'A');
  if (group >= eatDoneSizes_.size()) {
    // With no groups the last letter would be worked out as the character before 'A', so that case
    // has its own words.
    std::string groups = eatDoneSizes_.empty() ? "no groups"
                                               : std::to_string(eatDoneSizes_.size()) + " groups (A to " +
                                                     std::string(1, char('A' + eatDoneSizes_.size() - 1)) + ")";
    report(field->GetLineNum(), where + ": eatTxt " + quoted(letter) + " names no group; EatDoneTxt has " + groups);
  }
}

// Looks at the first entry alone; later entries of FoodArray7 may have other days within the
// normal range.
void CatalogueChecker::checkNothingFoundFallback(const XMLElement* category) {
  const XMLElement* fallback = category->FirstChildElement();
  if (!fallback) {
    report(category->GetLineNum(),
           "FoodArray7 has no entries; a day on which no food can be offered shows its first entry");
    return;
  }
  const XMLElement* day = fallback->FirstChildElement("daysToAppeared");
  if (!day) return;  // already reported as missing
  std::optional<int> value = strictInteger(textOf(day));
  if (value && *value != kNothingFoundDay) {
    report(day->GetLineNum(),
           "the first entry of FoodArray7 is shown on a day when no food can be offered; its "
           "daysToAppeared must be 99 so that the day plays as nothing found, not " +
               std::to_string(*value));
  }
}

std::vector<int> CatalogueChecker::checkTextTable(const XMLElement* root, const char* name, int expectedGroups) {
  // EatDoneTxt groups are named by the letters the foods' eatTxt use.
  bool lettered = expectedGroups == 0;
  std::vector<int> sizes;
  const XMLElement* table = root->FirstChildElement(name);
  if (!table) {
    report(root->GetLineNum(), std::string("no <") + name + ">: every text drawn from it would be empty");
    return sizes;
  }
  int index = 0;
  for (const XMLElement* group : childrenOf(table)) {
    // An empty group is reported but still recorded as 0. Leaving it out would move the later
    // groups to other letters.
    sizes.push_back(int(childrenOf(group).size()));
    if (sizes.back() == 0) {
      // The second group of EatDoneTxt is labelled "2 (B)". Letters end at Z, so a 27th group has
      // only its number.
      std::string label = std::to_string(index + 1);
      if (lettered && index < 26) label += std::string(" (") + char('A' + index) + ")";
      report(group->GetLineNum(), "group " + label + " of " + name + " has no texts; the game would show an empty one");
    }
    ++index;
  }
  // The count is compared after the walk, so empty groups count too. RiskTxt with 6 groups is
  // reported on the table's own line.
  if (expectedGroups > 0 && index != expectedGroups) {
    report(table->GetLineNum(), std::string(name) + " has " + std::to_string(index) + " groups; the game expects " +
                                    std::to_string(expectedGroups));
  }
  return sizes;
}

void CatalogueChecker::report(int line, std::string message) { problems_.push_back({line, std::move(message)}); }
