#pragma once

#include <string>

namespace engine {

// An application/x-www-form-urlencoded body built field by field; names and
// values are percent-encoded, so a value holding "&" or "=" stays one value.
class FormBody {
 public:
  FormBody& add(const std::string& name, const std::string& value);
  FormBody& add(const std::string& name, long long value);

  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

}  // namespace engine
