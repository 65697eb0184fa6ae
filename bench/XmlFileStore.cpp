/*
 * Keeps the document in memory and saves all of it on each set.
 */
#include "bench/XmlFileStore.h"

XmlFileStore::XmlFileStore(std::string path) : path_(std::move(path)) {
  document_.InsertEndChild(document_.NewDeclaration());
  root_ = document_.NewElement("userDefaultRoot");
  document_.InsertEndChild(root_);
}

bool XmlFileStore::setStringForKey(const char* key, const char* value) {
  tinyxml2::XMLElement* entry = root_->FirstChildElement(key);
  // An existing element is reused, so a repeated key overwrites its text.
  if (!entry) entry = root_->InsertNewChildElement(key);
  entry->SetText(value);
  return document_.SaveFile(path_.c_str()) == tinyxml2::XML_SUCCESS;
}
