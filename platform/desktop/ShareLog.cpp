/*
 * Keeps a local trace of each share the game asks for. record() looks the picture up, copies it
 * under a free number, then appends one JSON line to the record file, so that the line can name
 * the copy. A picture that is missing or cannot be copied does not stop the record: the line is
 * still appended, with an empty "copy".
 */
#include "platform/desktop/ShareLog.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "platform/desktop/RecordFile.h"

namespace fs = std::filesystem;

ShareLog::ShareLog(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

std::string ShareLog::findPicture(const std::string& picture) {
  if (picture.empty()) return {};
  std::error_code ignored;
  if (fs::path(picture).is_absolute()) return fs::is_regular_file(picture, ignored) ? picture : std::string();
  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::string captured = (fs::path(files->getWritablePath()) / picture).string();
  if (fs::is_regular_file(captured, ignored)) return captured;
  return files->fullPathForFilename(picture);
}

// "share-3.png": the first number not taken, so copies of earlier runs stay.
std::string ShareLog::copyPicture(const std::string& source) const {
  fs::path folder = fs::path(dataFolder_) / kPictureFolder;
  std::error_code error;
  // With an error_code these calls report instead of throwing; a folder that could not be made
  // shows up as the failed copy below.
  fs::create_directories(folder, error);
  std::string extension = fs::path(source).extension().string();
  fs::path copy;
  // With share-1.png and share-2.png present the loop stops at share-3.png; the extension counts,
  // so share-1.jpg does not block share-1.png.
  for (int number = 1;; ++number) {
    copy = folder / ("share-" + std::to_string(number) + extension);
    if (!fs::exists(copy, error)) break;
  }
  if (!fs::copy_file(source, copy, error)) {
    engine::log("desktop: cannot copy the share picture to %s: %s", copy.string().c_str(), error.message().c_str());
    return {};
  }
  return copy.string();
}

std::string ShareLog::record(const std::string& channel, const ShareInfo& info) {
  std::string source = findPicture(info.picture);
  std::string copy;
  if (source.empty()) {
    engine::log("desktop: the share picture \"%s\" is neither in the data folder nor in the assets",
                info.picture.c_str());
  } else {
    copy = copyPicture(source);
  }

  // The writer escapes quotes and line breaks in the texts, which keeps the object on one line.
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  auto field = [&writer](const char* name, const std::string& value) {
    writer.Key(name);
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
  };
  writer.StartObject();
  field("at", utcTimestamp());
  field("channel", channel);
  field("title", info.title);
  field("text", info.text);
  field("link", info.link);
  field("picture", info.picture);
  field("copy", copy);
  writer.EndObject();
  RecordFile((fs::path(dataFolder_) / kRecordFile).string()).append(buffer.GetString());
  return copy;
}
