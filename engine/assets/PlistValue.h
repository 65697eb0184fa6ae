#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// One value of an Apple property list: a string, a number, a boolean, an array or a
// dict. Reads are typed: asking for the wrong type gives nothing, never a default
// that looks real.
class PlistValue {
 public:
  enum class Type { kString, kInteger, kReal, kBoolean, kArray, kDict };

  static PlistValue makeString(std::string text);
  static PlistValue makeInteger(long long number);
  static PlistValue makeReal(double number);
  static PlistValue makeBoolean(bool flag);
  static PlistValue makeArray();
  static PlistValue makeDict();

  Type type() const { return type_; }
  bool isDict() const { return type_ == Type::kDict; }

  const std::string* asString() const { return type_ == Type::kString ? &text_ : nullptr; }
  // An integer or a real.
  std::optional<double> asNumber() const;
  std::optional<bool> asBoolean() const;

  // A dict's member, null when absent or when this is not a dict.
  const PlistValue* find(const std::string& key) const;

  // An array's items, or a dict's values with keys() alongside, in file order.
  const std::vector<PlistValue>& items() const { return items_; }
  const std::vector<std::string>& keys() const { return keys_; }

  void append(PlistValue item);
  void insert(std::string key, PlistValue value);

 private:
  explicit PlistValue(Type type) : type_(type) {}

  Type type_;
  std::string text_;
  double number_ = 0.0;
  bool flag_ = false;
  std::vector<PlistValue> items_;
  std::vector<std::string> keys_;
};

}  // namespace engine
