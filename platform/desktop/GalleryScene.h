#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Node;
class Scene;
}  // namespace engine

// A screen for reviewing the art: every sprite frame of the given sheets, in sheet order, a grid of them a
// page, each shrunk to fit its cell when larger (never enlarged) over a box of its untrimmed size, with its
// name and size under it, a line each, shrunk to the cell's width rather than wrapped. The buttons at the bottom or the
// arrow keys page through; paging wraps around at either end.
class GalleryScene : public engine::Layer {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kRows = 4;
  static constexpr int kPerPage = kColumns * kRows;

  // `sheets` are frame files ("artworks/Common-1.plist") already added to the sprite-frame cache; the scene
  // opens at `firstPage`, counted from 0.
  static engine::RefPtr<engine::Scene> scene(const std::vector<std::string>& sheets, int firstPage = 0);
  // The frame files of the sheets the splash preloads, in its order: the whole of the game's art.
  static std::vector<std::string> splashFrameFiles();

  GalleryScene(std::vector<std::string> sheets, int firstPage) : sheets_(std::move(sheets)), page_(firstPage) {}
  bool init() override;
  void onKeyReleased(engine::KeyCode key) override;

  int pageCount() const;
  int page() const { return page_; }
  void showPage(int page);
  void nextPage() { showPage(page_ + 1); }
  void previousPage() { showPage(page_ - 1); }

 private:
  struct Entry {
    std::string sheet;
    std::string frame;
  };

  void collectFrames();
  void addCell(const Entry& entry, int slot);
  // The sheet-list line, shrunk to the screen's width when longer.
  void showSheets(const std::string& sheets);
  engine::RefPtr<engine::Node> button(const std::string& caption, bool pressed);

  std::vector<std::string> sheets_;
  std::vector<Entry> entries_;
  int page_ = 0;
  engine::Node* grid_ = nullptr;
  engine::Label* pageLabel_ = nullptr;
  engine::Label* sheetLabel_ = nullptr;
};
