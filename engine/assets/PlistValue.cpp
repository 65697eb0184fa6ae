/*
 * Builds and reads typed property list values. Arrays and dicts share items_, and a dict also
 * fills keys_, where the key at index i belongs to the item at index i; insert() keeps the two in
 * step.
 */
#include "engine/assets/PlistValue.h"

#include <utility>

namespace engine {

PlistValue PlistValue::makeString(std::string text) {
  PlistValue value(Type::kString);
  value.text_ = std::move(text);
  return value;
}

PlistValue PlistValue::makeInteger(long long number) {
  PlistValue value(Type::kInteger);
  // Kept as a double, so whole numbers are exact only up to 2^53 in magnitude.
  value.number_ = static_cast<double>(number);
  return value;
}

PlistValue PlistValue::makeReal(double number) {
  PlistValue value(Type::kReal);
  value.number_ = number;
  return value;
}

PlistValue PlistValue::makeBoolean(bool flag) {
  PlistValue value(Type::kBoolean);
  value.flag_ = flag;
  return value;
}

PlistValue PlistValue::makeArray() { return PlistValue(Type::kArray); }

PlistValue PlistValue::makeDict() { return PlistValue(Type::kDict); }

std::optional<double> PlistValue::asNumber() const {
  if (type_ != Type::kInteger && type_ != Type::kReal) return std::nullopt;
  return number_;
}

std::optional<bool> PlistValue::asBoolean() const {
  if (type_ != Type::kBoolean) return std::nullopt;
  return flag_;
}

const PlistValue* PlistValue::find(const std::string& key) const {
  if (type_ != Type::kDict) return nullptr;
  // A linear search in file order, so the first of duplicate keys wins.
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) return &items_[i];
  }
  return nullptr;
}

// For arrays only: on a dict it would add an item without a key.
void PlistValue::append(PlistValue item) { items_.push_back(std::move(item)); }

void PlistValue::insert(std::string key, PlistValue value) {
  keys_.push_back(std::move(key));
  items_.push_back(std::move(value));
}

}  // namespace engine
