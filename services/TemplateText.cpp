/*
 * Copies the format in one pass, putting the next value in place of %d, %i or %s when its type
 * fits, and a single percent sign in place of %%.
 */
#include "services/TemplateText.h"

#include <cstddef>

std::string fillTemplate(const std::string& format, const std::vector<TemplateValue>& values) {
  std::string text;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    char conversion = i + 1 < format.size() ? format[i + 1] : '\0';
    if (c != '%' || conversion == '\0') {
      text += c;
      continue;
    }
    if (conversion == '%') {
      text += '%';
      ++i;
      continue;
    }
    const TemplateValue* value = next < values.size() ? &values[next] : nullptr;
    bool number = conversion == 'd' || conversion == 'i';
    if (value && number && std::holds_alternative<long long>(*value)) {
      text += std::to_string(std::get<long long>(*value));
    } else if (value && conversion == 's' && std::holds_alternative<std::string>(*value)) {
      text += std::get<std::string>(*value);
    } else {
      // A placeholder without a fitting value stays as text and uses no value up: "%s %d" with
      // only the number 7 gives "%s 7".
      text += c;
      continue;
    }
    ++next;
    ++i;
  }
  return text;
}
