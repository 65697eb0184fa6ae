#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Font names the game asks for, mapped to the font files that stand in for them. The
// table is text, one "name = file" a line; '#' starts a comment.
class FontAliases {
 public:
  // The table in `text`; a line that is not "name = file" is logged and skipped.
  static FontAliases parse(std::string_view text, const std::string& sourceName);

  // The file standing in for `name`, or `name` itself when none does.
  const std::string& resolve(const std::string& name) const;

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace engine
