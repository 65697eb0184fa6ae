/*
 * Builds a RapidJSON document from text while counting how deep it nests. The reader turns the
 * text into events, DepthLimitedHandler passes them on to the document, and a false return from it
 * ends the parse. parseJson() reports the outcome as a ParseResult, which jsonErrorText() turns
 * into words.
 */
#include "engine/base/Json.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace engine {
namespace {

// Hands every event to the document and stops the parse when arrays and objects nest too deep.
class DepthLimitedHandler {
 public:
  explicit DepthLimitedHandler(rapidjson::Document& document) : document_(document) {}

  bool Null() { return document_.Null(); }
  bool Bool(bool value) { return document_.Bool(value); }
  bool Int(int value) { return document_.Int(value); }
  bool Uint(unsigned value) { return document_.Uint(value); }
  bool Int64(int64_t value) { return document_.Int64(value); }
  bool Uint64(uint64_t value) { return document_.Uint64(value); }
  bool Double(double value) { return document_.Double(value); }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
    return document_.RawNumber(text, length, copy);
  }
  bool String(const char* text, rapidjson::SizeType length, bool copy) { return document_.String(text, length, copy); }
  bool Key(const char* text, rapidjson::SizeType length, bool copy) { return document_.Key(text, length, copy); }
  bool StartObject() { return enter() && document_.StartObject(); }
  bool EndObject(rapidjson::SizeType members) {
    // Leaving a level gives it back, so siblings do not add up: [[],[]] reaches depth 2.
    --depth_;
    return document_.EndObject(members);
  }
  bool StartArray() { return enter() && document_.StartArray(); }
  bool EndArray(rapidjson::SizeType elements) {
    --depth_;
    return document_.EndArray(elements);
  }

 private:
  // Level 128 still passes; level 129 returns false before the document hears of it.
  bool enter() { return ++depth_ <= kJsonMaxDepth; }

  rapidjson::Document& document_;
  unsigned depth_ = 0;
};

}  // namespace

rapidjson::ParseResult parseJson(std::string_view text, rapidjson::Document& document) {
  rapidjson::ParseResult result;
  auto parse = [&text, &result](rapidjson::Document& target) {
    // Bounded by the length, as a string_view need not end in a zero byte.
    rapidjson::MemoryStream bytes(text.data(), text.size());
    // Skips a UTF-8 byte order mark at the start of the text.
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
    DepthLimitedHandler handler(target);
    rapidjson::Reader reader;
    result = reader.Parse<rapidjson::kParseIterativeFlag>(stream, handler);
    return !result.IsError();
  };
  document.Populate(parse);
  // Populate() takes the new value over only when parse returns true, so after an error the
  // document would still hold what it held before.
  if (result.IsError()) document.SetNull();
  return result;
}

std::string jsonErrorText(const rapidjson::ParseResult& result) {
  // The handler stops a parse only for the nesting limit.
  if (result.Code() == rapidjson::kParseErrorTermination) {
    return "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
  }
  return rapidjson::GetParseError_En(result.Code());
}

}  // namespace engine
