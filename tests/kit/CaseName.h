#pragma once

#include <cctype>
#include <string>

namespace kit {

// A parameterised case's name from its `what` text ("in over 0.5 s" -> in_over_0_5_s),
// for INSTANTIATE_TEST_SUITE_P, so CTest lists cases by what they are:
//   INSTANTIATE_TEST_SUITE_P(Cases, FadeEnd, testing::Values(...), kit::CaseName());
struct CaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    std::string name;
    for (const char* c = info.param.what; *c; ++c) {
      bool keep = std::isalnum(static_cast<unsigned char>(*c)) != 0;
      if (keep) {
        name += *c;
      } else if (!name.empty() && name.back() != '_') {
        name += '_';
      }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "case" + std::to_string(info.index) : name;
  }
};

}  // namespace kit
