/*
 * Appends each encoded field to one string, so the text is a complete body after every add().
 */
#include "engine/net/FormBody.h"

#include "engine/net/PercentEncoding.h"

namespace engine {

FormBody& FormBody::add(const std::string& name, const std::string& value) {
  // The first field gets no separator: "a=1", then "a=1&b=2".
  if (!text_.empty()) text_ += '&';
  text_ += percentEncode(name);
  text_ += '=';
  text_ += percentEncode(value);
  return *this;
}

FormBody& FormBody::add(const std::string& name, long long value) { return add(name, std::to_string(value)); }

}  // namespace engine
