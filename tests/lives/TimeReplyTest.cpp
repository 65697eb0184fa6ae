#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "lives/TimeReply.h"
#include "tests/kit/CaseName.h"

namespace {
struct ReplyCase {
  const char* what;
  std::string body;
  std::optional<std::int64_t> expected;
};

const char kNulInside[] = "{\"timeInString\":\"1\0\"}";

class TimeReply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(TimeReply, ReadsTheTimeTextOfAnObjectOnly) { EXPECT_EQ(parseTimeReply(GetParam().body), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeReply,
    ::testing::Values(ReplyCase{"the time as text", R"({"timeInString":"1700000000"})", 1700000000},
                      ReplyCase{"other members around it", R"({"a":1,"timeInString":" 42s","b":[]})", 42},
                      ReplyCase{"past 32 bits", R"({"timeInString":"99999999999"})", 99999999999},
                      ReplyCase{"past 64 bits holds at the top", R"({"timeInString":"99999999999999999999"})",
                                INT64_MAX},
                      ReplyCase{"below 64 bits holds at the bottom", R"({"timeInString":"-99999999999999999999"})",
                                INT64_MIN},
                      ReplyCase{"text without digits", R"({"timeInString":"soon"})", std::nullopt},
                      ReplyCase{"the time as a number", R"({"timeInString":1700000000})", std::nullopt},
                      ReplyCase{"no such member", R"({"time":"1700000000"})", std::nullopt},
                      ReplyCase{"an array", R"(["1700000000"])", std::nullopt},
                      ReplyCase{"not JSON", "<html>", std::nullopt},
                      ReplyCase{"a NUL inside the body", std::string(kNulInside, sizeof kNulInside - 1), std::nullopt},
                      ReplyCase{"empty", "", std::nullopt}),
    kit::CaseName());
}  // namespace
