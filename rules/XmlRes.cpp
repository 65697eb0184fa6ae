/*
 * Turns XML text into numbers, strings and arrays for derived loaders. Control runs from the path
 * to the file's text, then to the parsed document, whose root goes to the virtual readData; a
 * failure on the way ends the load quietly, and readData is not called. The value readers keep no
 * state and answer absent data with zero or empty text.
 */
#include "rules/XmlRes.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include "engine/platform/FileUtils.h"

namespace {
long long toLongLong(const char* text) { return std::strtoll(text, nullptr, 10); }
// strtof follows the C locale's decimal point: where that is a comma, "1.5" reads as 1.
float toFloat(const char* text) { return std::strtof(text, nullptr); }

const tinyxml2::XMLElement* firstChild(const tinyxml2::XMLElement* element, const char* name) {
  return element ? element->FirstChildElement(name) : nullptr;
}

// Entries of out beyond the pieces keep their old values, so the caller must fill in defaults
// first. With count 4, "1,,3" stores 1, 0 and 3 and leaves out[3] alone, since an empty piece
// converts to 0.
template <typename T, typename Convert>
void readArray(const tinyxml2::XMLElement* element, T* out, size_t count, Convert convert) {
  if (!element) return;
  const char* text = element->GetText();
  if (!text) return;
  std::vector<std::string> pieces = XmlRes::split(text, ',');
  for (size_t i = 0; i < count && i < pieces.size(); ++i) out[i] = convert(pieces[i].c_str());
}
}  // namespace

void XmlRes::readData(const tinyxml2::XMLElement*) {}

void XmlRes::loadXML(const std::string& path) {
  std::optional<std::string> text = engine::FileUtils::getInstance()->getStringFromFile(path);
  if (!text) return;
  loadXMLText(*text);
}

void XmlRes::loadXMLText(std::string_view text) {
  // The document lives only for this call. readData must copy what it needs, because element and
  // text pointers dangle once it returns.
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return;
  const tinyxml2::XMLElement* root = document.FirstChildElement("data");
  if (!root) return;
  readData(root);
}

long long XmlRes::getXMLLongLongValue(const tinyxml2::XMLElement* element, const char* name) {
  return longLongOf(firstChild(element, name));
}

long long XmlRes::longLongOf(const tinyxml2::XMLElement* element) {
  const char* text = element ? element->GetText() : nullptr;
  return text ? toLongLong(text) : 0;
}

std::string XmlRes::getXMLStringValue(const tinyxml2::XMLElement* element, const char* name) {
  return textOf(firstChild(element, name));
}

float XmlRes::getXMLfloatValue(const tinyxml2::XMLElement* element, const char* name) {
  const tinyxml2::XMLElement* child = firstChild(element, name);
  const char* text = child ? child->GetText() : nullptr;
  return text ? toFloat(text) : 0.0f;
}

void XmlRes::getXMLintArray(const tinyxml2::XMLElement* element, int* out, size_t count) {
  // Only the low 32 bits of the 64-bit reading are kept.
  readArray(element, out, count, [](const char* text) { return static_cast<int>(toLongLong(text)); });
}

void XmlRes::getXMLlonglongArray(const tinyxml2::XMLElement* element, long long* out, size_t count) {
  readArray(element, out, count, toLongLong);
}

void XmlRes::getXMLfloatArray(const tinyxml2::XMLElement* element, float* out, size_t count) {
  readArray(element, out, count, toFloat);
}

std::vector<std::string> XmlRes::split(const std::string& text, char delimiter) {
  std::vector<std::string> pieces;
  split(text, delimiter, pieces);
  return pieces;
}

// Appends to pieces without clearing it, so earlier contents stay in front. "a,,b," adds "a", ""
// and "b"; empty text adds nothing.
void XmlRes::split(const std::string& text, char delimiter, std::vector<std::string>& pieces) {
  std::istringstream in(text);
  std::string piece;
  while (std::getline(in, piece, delimiter)) pieces.push_back(piece);
}

std::string XmlRes::textOf(const tinyxml2::XMLElement* element) {
  const char* text = element ? element->GetText() : nullptr;
  // Building a std::string from a null pointer is undefined, hence the test before the conversion.
  return text ? text : std::string();
}
