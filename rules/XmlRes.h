#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

// A loader of one XML file of the assets: it parses the file and hands the root element "data" to readData,
// which a derived loader overrides. The value readers take a null element as "absent".
class XmlRes {
 public:
  virtual ~XmlRes() = default;

  // The derived loader's reading of its data; the base reads nothing.
  virtual void readData(const tinyxml2::XMLElement* root);

  void init(const std::string& path) { loadXML(path); }
  // Reads the asset through the file utilities; a file that is not there reads nothing.
  void loadXML(const std::string& path);
  // Parses the text with entities processed and whitespace kept; text that is not well-formed XML or has no
  // "data" element reads nothing.
  void loadXMLText(std::string_view text);

  // The text of the first child element called name, as a decimal 64-bit integer (leading spaces and a sign
  // allowed, reading stops at the first non-digit); 0 without such a child or text.
  static long long getXMLLongLongValue(const tinyxml2::XMLElement* element, const char* name);
  // The text of the first child element called name, whitespace kept; empty without such a child or text.
  static std::string getXMLStringValue(const tinyxml2::XMLElement* element, const char* name);
  static float getXMLfloatValue(const tinyxml2::XMLElement* element, const char* name);

  // The element's own text split at commas, converted and stored into out[0], out[1] ... until count values
  // are stored or the pieces run out.
  static void getXMLintArray(const tinyxml2::XMLElement* element, int* out, size_t count);
  static void getXMLlonglongArray(const tinyxml2::XMLElement* element, long long* out, size_t count);
  static void getXMLfloatArray(const tinyxml2::XMLElement* element, float* out, size_t count);

  // The pieces between delimiters, in order; a trailing delimiter gives no empty last piece.
  static std::vector<std::string> split(const std::string& text, char delimiter);
  static void split(const std::string& text, char delimiter, std::vector<std::string>& pieces);

  // The element's text, or empty for a null element or one without text.
  static std::string textOf(const tinyxml2::XMLElement* element);
  // The leading decimal number of the element's text; 0 for a null element or one without text.
  static long long longLongOf(const tinyxml2::XMLElement* element);
};
