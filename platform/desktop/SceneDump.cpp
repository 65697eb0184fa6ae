/*
 * Builds a JSON document of the shown nodes and the game state, and writes it to a file on
 * request. sceneDump() walks the running scene, then the overlay, and addShown() appends one flat
 * entry per node, so the nesting is not kept. All values are made with the document's own
 * allocator, since they must live as long as it does.
 */
#include "platform/desktop/SceneDump.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstdio>
#include <memory>
#include <optional>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/NodeReadback.h"
#include "platform/desktop/GameStateDump.h"

namespace {

using Allocator = rapidjson::Document::AllocatorType;

rapidjson::Value string(const std::string& text, Allocator& allocator) {
  // Passing the allocator makes rapidjson copy the text, so temporary strings may be handed in.
  return rapidjson::Value(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

rapidjson::Value nodeEntry(const engine::Node& node, Allocator& allocator) {
  rapidjson::Value entry(rapidjson::kObjectType);
  std::string picture = engine::shownPictureName(&node);
  // The shown picture's name comes first; the other is used only when that is empty.
  if (picture.empty()) picture = engine::pictureName(&node);
  engine::Rect box = engine::worldBox(&node);
  entry.AddMember("name", string(node.getName(), allocator), allocator);
  entry.AddMember("kind", string(engine::nodeKind(&node), allocator), allocator);
  entry.AddMember("picture", string(picture, allocator), allocator);
  entry.AddMember("text", string(engine::labelText(&node), allocator), allocator);
  entry.AddMember("x", box.origin.x, allocator);
  entry.AddMember("y", box.origin.y, allocator);
  entry.AddMember("w", box.size.width, allocator);
  entry.AddMember("h", box.size.height, allocator);
  entry.AddMember("opacity", static_cast<unsigned>(node.getDisplayedOpacity()), allocator);
  // "enabled" is left out for a node that gives no answer, so a reader must not take its absence
  // for false.
  if (std::optional<bool> enabled = engine::tapTargetEnabled(&node)) entry.AddMember("enabled", *enabled, allocator);
  return entry;
}

// Hidden nodes hide their whole subtree, so the walk stops at them.
void addShown(const engine::Node& node, rapidjson::Value& nodes, Allocator& allocator) {
  if (!node.isVisible()) return;
  nodes.PushBack(nodeEntry(node, allocator), allocator);
  for (const auto& child : node.getChildren()) addShown(*child, nodes, allocator);
}

// A screen's scene() wraps its layer in a plain Scene; the layer names the screen.
std::string screenName(const engine::Scene* scene) {
  // No scene gives an empty name, and a plain Scene without children gives "Scene".
  if (!scene) return {};
  std::string kind = engine::nodeKind(scene);
  if (kind == "Scene" && !scene->getChildren().empty()) return engine::nodeKind(scene->getChildren().front().get());
  return kind;
}

}  // namespace

rapidjson::Document sceneDump() {
  rapidjson::Document dump(rapidjson::kObjectType);
  Allocator& allocator = dump.GetAllocator();
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = director->getRunningScene();
  dump.AddMember("scene", string(screenName(scene), allocator), allocator);
  rapidjson::Value nodes(rapidjson::kArrayType);
  if (scene) addShown(*scene, nodes, allocator);
  // The overlay goes last because it is drawn over the scene; a later entry lies further on top.
  if (engine::Node* overlay = director->getNotificationNode()) addShown(*overlay, nodes, allocator);
  // AddMember moves the value, so `nodes` is null afterwards and must be filled before this.
  dump.AddMember("nodes", nodes, allocator);
  dump.AddMember("game", gameStateDump(scene, allocator), allocator);
  return dump;
}

bool writeSceneDump(const std::string& path, std::string& error) {
  rapidjson::Document dump = sceneDump();
  rapidjson::StringBuffer text;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(text);
  dump.Accept(writer);
  // The pointer closes the file if a write below fails; it does nothing when fopen gave null.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "w"), std::fclose);
  bool written = file && std::fputs(text.GetString(), file.get()) >= 0 && std::fputc('\n', file.get()) != EOF;
  // The file is closed by hand to see the result: buffered text may reach the disk only now, and a
  // full disk would show up here. release() keeps the pointer from closing it a second time.
  if (written) written = std::fclose(file.release()) == 0;
  if (!written) error = "cannot write the dump to " + path + "; check the folder exists and is writable";
  return written;
}
