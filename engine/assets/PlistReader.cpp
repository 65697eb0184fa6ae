/*
 * Parses the XML into a tinyxml2 document, then copies its first value, recursively, into a
 * PlistValue tree that no longer needs the document. An element that cannot be read yields
 * nothing, and the enclosing array or dict skips it and carries on; only at the root does that
 * fail the whole read.
 */
#include "engine/assets/PlistReader.h"

#include <tinyxml2.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {

namespace {

// Null, which GetText() gives for an element without text, is treated like blank text: both come
// out empty.
std::string_view trimmed(const char* text) {
  std::string_view view = text ? text : "";
  const char* space = " \t\r\n";
  std::size_t first = view.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return view.substr(first, view.find_last_not_of(space) - first + 1);
}

template <class Number>
std::optional<Number> parseNumber(const char* text) {
  std::string_view digits = trimmed(text);
  Number number{};
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole trimmed text must be the number: " 42\n" gives 42, while "42px" stops early and is
  // refused.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return number;
}

// Recursion is bounded: tinyxml2 refuses documents nested deeper than its element limit.
std::optional<PlistValue> readValue(const tinyxml2::XMLElement& element) {
  const char* name = element.Name();
  if (std::strcmp(name, "string") == 0) {
    const char* text = element.GetText();
    // An empty <string> is a valid empty string, unlike an empty number.
    return PlistValue::makeString(text ? text : "");
  }
  if (std::strcmp(name, "integer") == 0) {
    auto number = parseNumber<long long>(element.GetText());
    if (!number) return std::nullopt;
    return PlistValue::makeInteger(*number);
  }
  if (std::strcmp(name, "real") == 0) {
    auto number = parseNumber<double>(element.GetText());
    // from_chars accepts "inf" and "nan" for a double, so they are refused here.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return PlistValue::makeReal(*number);
  }
  if (std::strcmp(name, "true") == 0) return PlistValue::makeBoolean(true);
  if (std::strcmp(name, "false") == 0) return PlistValue::makeBoolean(false);
  if (std::strcmp(name, "array") == 0) {
    PlistValue array = PlistValue::makeArray();
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
      if (auto item = readValue(*child)) array.append(std::move(*item));
    }
    return array;
  }
  if (std::strcmp(name, "dict") == 0) {
    PlistValue dict = PlistValue::makeDict();
    const tinyxml2::XMLElement* child = element.FirstChildElement();
    // Pairs each key with the element right after it. In <key>a</key><key>b</key><true/>, "a" is
    // dropped and "b" becomes true.
    while (child) {
      if (std::strcmp(child->Name(), "key") != 0) {
        child = child->NextSiblingElement();  // a value without its key
        continue;
      }
      const char* key = child->GetText();
      const tinyxml2::XMLElement* valueElement = child->NextSiblingElement();
      if (!valueElement || std::strcmp(valueElement->Name(), "key") == 0) {
        // The next key becomes the current one, so it can still find its own value; null ends the
        // loop.
        child = valueElement;  // a key without its value
        continue;
      }
      if (auto value = readValue(*valueElement)) dict.insert(key ? key : "", std::move(*value));
      // Steps past the value even when it was unreadable, so it is not taken for a stray one.
      child = valueElement->NextSiblingElement();
    }
    return dict;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PlistValue> readPlist(std::string_view xml) {
  tinyxml2::XMLDocument document;
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
  const tinyxml2::XMLElement* root = document.RootElement();
  if (!root || std::strcmp(root->Name(), "plist") != 0) return std::nullopt;
  const tinyxml2::XMLElement* value = root->FirstChildElement();
  if (!value) return std::nullopt;
  return readValue(*value);
}

}  // namespace engine
