#pragma once

#include <string>

// What the game set up for sharing (CommonFunction::setGameShareInfo).
struct ShareInfo {
  std::string title;
  std::string text;
  std::string link;
  // A file the game captured, or the name of a picture of the assets ("share.png").
  std::string picture;
};

// Every share the game asked for, kept in the data folder as a phone's share sheet would have sent it: one
// JSON object a line in "shares.jsonl" (time, channel, title, text, link, picture and its copy), and a copy
// of the picture in "shares/", so what would have been posted can be looked at afterwards.
class ShareLog {
 public:
  static constexpr const char* kRecordFile = "shares.jsonl";
  static constexpr const char* kPictureFolder = "shares";

  explicit ShareLog(std::string dataFolder);

  // Records the share on `channel` ("share", "twitter", "mail someone@example.com"...); returns the path of
  // the picture's copy, empty (with one log line) when the picture was found nowhere.
  std::string record(const std::string& channel, const ShareInfo& info);

 private:
  // The picture's real path: as given when absolute, else in the writable folder (where captures go),
  // else in the assets; empty when none has it.
  static std::string findPicture(const std::string& picture);
  std::string copyPicture(const std::string& source) const;

  std::string dataFolder_;
};
