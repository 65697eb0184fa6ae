#pragma once

#include <tinyxml2.h>

#include <string>

// The baseline the store benchmark compares against: every key is an element of one XML document, and
// each save rewrites the whole file, as 2D engines commonly do for their desktop key/value store.
class XmlFileStore {
 public:
  explicit XmlFileStore(std::string path);

  // Sets the key's text and writes the whole document to the file; false when the file cannot be written.
  bool setStringForKey(const char* key, const char* value);

 private:
  std::string path_;
  tinyxml2::XMLDocument document_;
  tinyxml2::XMLElement* root_;
};
