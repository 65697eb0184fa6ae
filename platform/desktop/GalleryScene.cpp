/*
 * Shows the sprite frames of the given sheets in a paged grid, each with its name and size. init()
 * builds the parts that stay (labels, buttons, an empty grid node), collects the entries once and
 * opens the first page; showPage() then empties and refills the grid for each page. Frames are
 * looked up in the sprite-frame cache and nothing is loaded here, so the sheets must be in the
 * cache before the scene is made.
 */
#include "platform/desktop/GalleryScene.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/GameFont.h"
#include "frame/launch/SplashSheets.h"
#include "services/LocalizedName.h"

using engine::Color4B;
using engine::LayerColor;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

namespace {
constexpr Color4B kBackground(46, 46, 52, 255);
constexpr Color4B kCell(70, 70, 80, 255);
// The frame's untrimmed box, so trimming and offsets show.
constexpr Color4B kFrameBox(95, 95, 110, 255);
constexpr Color4B kButton(120, 120, 140, 255);
constexpr Color4B kButtonPressed(170, 170, 195, 255);
constexpr Color4B kText(235, 235, 235, 255);

constexpr float kHeaderHeight = 100.0f;
constexpr float kFooterHeight = 110.0f;
constexpr float kCellMargin = 6.0f;
// Room for the name's line and the size's line under it; on a short window at most this share of a cell.
constexpr float kNameHeight = 44.0f;
// Takes over in cells less than 88 high: a cell of 60 gives the name area 30 instead of 44.
constexpr float kNameShare = 0.5f;
constexpr float kNameSize = 16.0f;
constexpr float kSheetLineHeight = 28.0f;
constexpr Size kButtonSize(240.0f, 72.0f);

RefPtr<engine::Label> text(const std::string& content, float size) {
  auto label = engine::Label::createWithTTF(content, kGameFont, size);
  label->setTextColor(kText);
  return label;
}

// Shrinks a one-line label to fit the box rather than let it wrap mid-word or run past the edges.
void fit(engine::Label& label, Size box) {
  // Back to full size first, because the sheets' label is used again for each page: a label with
  // no size leaves at the next check and must not keep the scale of its former text.
  label.setScale(1.0f);
  Size size = label.getContentSize();
  if (size.width <= 0 || size.height <= 0) return;
  // The 1 in the list means a label is never enlarged. One of 800 x 20 in a box of 400 x 28 gets
  // min(1, 0.5, 1.4) = 0.5.
  label.setScale(std::min({1.0f, box.width / size.width, box.height / size.height}));
}
}  // namespace

// Keeps the order of kSplashSheets, which matters later: a frame found in two sheets is listed
// under the earlier one.
std::vector<std::string> GalleryScene::splashFrameFiles() {
  std::vector<std::string> files;
  for (const SplashSheet& sheet : kSplashSheets) files.push_back(sheet.frames);
  return files;
}

RefPtr<engine::Scene> GalleryScene::scene(const std::vector<std::string>& sheets, int firstPage) {
  RefPtr<engine::Scene> scene = engine::Scene::create();
  scene->addChild(engine::createNode<GalleryScene>(sheets, firstPage));
  return scene;
}

bool GalleryScene::init() {
  if (!Layer::init()) return false;
  Size screen = getContentSize();
  addChild(LayerColor::create(kBackground, screen.width, screen.height));

  auto pageLabel = text("", 30.0f);
  pageLabel->setPosition(screen.width / 2, screen.height - 36.0f);
  pageLabel->setName("page");
  pageLabel_ = pageLabel.get();
  addChild(pageLabel);
  auto sheetLabel = text("", 20.0f);
  sheetLabel->setPosition(screen.width / 2, screen.height - 76.0f);
  sheetLabel->setName("sheets");
  sheetLabel_ = sheetLabel.get();
  addChild(sheetLabel);

  // The cells get a node of their own so that showPage() can remove them all without touching the
  // labels, the background or the menu.
  auto grid = engine::Node::create();
  grid_ = grid.get();
  addChild(grid);

  float buttonY = kFooterHeight / 2;
  auto previous = engine::MenuItemSprite::create(button("<  Previous", false), button("<  Previous", true),
                                                 [this](engine::MenuItem*) { previousPage(); });
  previous->setPosition(screen.width / 4, buttonY);
  previous->setName("previous");
  auto next = engine::MenuItemSprite::create(button("Next  >", false), button("Next  >", true),
                                             [this](engine::MenuItem*) { nextPage(); });
  next->setPosition(screen.width * 3 / 4, buttonY);
  next->setName("next");
  addChild(engine::Menu::create({previous, next}));

  // Without this the layer would not be asking for keys, and onKeyReleased() turns the pages by
  // the arrows.
  setKeyboardEnabled(true);
  // Must come before showPage(), which takes the number of pages and the cells from the collected
  // entries.
  collectFrames();
  showPage(page_);
  return true;
}

// `pressed` picks the lighter look the button shows under the finger.
RefPtr<engine::Node> GalleryScene::button(const std::string& caption, bool pressed) {
  auto box = LayerColor::create(pressed ? kButtonPressed : kButton, kButtonSize.width, kButtonSize.height);
  auto label = text(caption, 28.0f);
  label->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
  box->addChild(label);
  return box;
}

// A frame named by two sheets is shown once, with the first. Of a lettered picture's two twins, the one in the
// device's language shows, as on the game's screens.
void GalleryScene::collectFrames() {
  const bool japanese = engine::Application::getCurrentLanguage() == engine::kLanguageJapanese;
  std::set<std::string> seen;
  for (const std::string& sheet : sheets_) {
    const std::vector<std::string>& frames = engine::SpriteFrameCache::getInstance()->getFrameNamesOfSheet(sheet);
    if (frames.empty())
      engine::log("gallery: skipping %s: the sprite-frame cache holds no frames of it", sheet.c_str());
    // Twins are paired within one sheet and in a pass of their own, because a frame's twin may
    // stand before or after it in the list; the choice below needs both sets complete.
    const std::set<std::string> names(frames.begin(), frames.end());
    std::set<std::string> lettered, twins;
    for (const std::string& frame : frames) {
      const std::string twin = localizedName(frame, engine::kLanguageEnglish);
      if (names.count(twin)) {
        lettered.insert(frame);
        twins.insert(twin);
      }
    }
    for (const std::string& frame : frames) {
      // In Japanese the English twins are left out; in any other language the frames that have a
      // twin are. A frame without a twin is in neither set and shows in both cases.
      const bool otherLanguage = japanese ? twins.count(frame) > 0 : lettered.count(frame) > 0;
      // The language test comes first so that a frame left out here is not marked as seen, and
      // another sheet that holds it without its twin can still show it.
      if (!otherLanguage && seen.insert(frame).second) entries_.push_back({sheet, frame});
    }
  }
}

int GalleryScene::pageCount() const {
  // Rounds up, so one entry more than kPerPage makes two pages. The least is 1 even without
  // entries, which keeps the remainder in showPage() from dividing by zero.
  return std::max(1, static_cast<int>((entries_.size() + kPerPage - 1) / kPerPage));
}

void GalleryScene::showPage(int page) {
  int pages = pageCount();
  // Wraps in both directions. The remainder of a negative number is negative in C++, hence the
  // added `pages`: of 5 pages, -1 becomes 4 (the last) and 5 becomes 0.
  page_ = ((page % pages) + pages) % pages;
  grid_->removeAllChildren();
  if (entries_.empty()) {
    pageLabel_->setString("No sprite frames");
    showSheets("none of the sheets under artworks/ could be read; generate them or pass --assets DIR");
    return;
  }
  std::size_t first = static_cast<std::size_t>(page_) * kPerPage;
  // The last page may be only partly filled.
  std::size_t last = std::min(entries_.size(), first + kPerPage);
  std::vector<std::string> sheetsShown;
  for (std::size_t i = first; i < last; ++i) {
    addCell(entries_[i], static_cast<int>(i - first));
    const std::string& sheet = entries_[i].sheet;
    // Lists each sheet once, in the order its frames first appear on the page.
    if (std::find(sheetsShown.begin(), sheetsShown.end(), sheet) == sheetsShown.end()) sheetsShown.push_back(sheet);
  }
  pageLabel_->setString("Page " + std::to_string(page_ + 1) + " / " + std::to_string(pages));
  std::string sheets;
  for (const std::string& sheet : sheetsShown) sheets += (sheets.empty() ? "" : ", ") + sheet;
  showSheets(sheets);
}

void GalleryScene::showSheets(const std::string& sheets) {
  sheetLabel_->setString(sheets);
  // Fitted after the text is set, as the scale depends on the new text's width.
  fit(*sheetLabel_, Size(getContentSize().width - 2 * kCellMargin, kSheetLineHeight));
}

// `slot` counts from 0 along the rows, left to right and top to bottom. Cell, frame box, sprite
// and labels all become direct children of the grid, in the grid's coordinates.
void GalleryScene::addCell(const Entry& entry, int slot) {
  Size screen = getContentSize();
  float cellWidth = screen.width / kColumns;
  float cellHeight = (screen.height - kHeaderHeight - kFooterHeight) / kRows;
  int column = slot % kColumns;
  int row = slot / kColumns;
  // The cell's lower left corner. Heights count upwards, so the top row, row 0, already lies one
  // cell height below the header; hence row + 1.
  Vec2 corner(column * cellWidth, screen.height - kHeaderHeight - (row + 1) * cellHeight);

  auto cell = LayerColor::create(kCell, cellWidth - 2 * kCellMargin, cellHeight - 2 * kCellMargin);
  cell->setPosition(corner + Vec2(kCellMargin, kCellMargin));
  grid_->addChild(cell);

  float nameHeight = std::min(kNameHeight, cellHeight * kNameShare);
  // Sideways, a margin is kept outside and another inside the cell on each edge, four in all. The
  // height is kept at 1 or more because a very short window could make it negative, and with it
  // the scale.
  Size area(cellWidth - 4 * kCellMargin, std::max(1.0f, cellHeight - 3 * kCellMargin - nameHeight));
  Vec2 centre = corner + Vec2(cellWidth / 2, kCellMargin + nameHeight + area.height / 2 + kCellMargin);
  auto sprite = engine::Sprite::createWithSpriteFrameName(entry.frame);
  Size size = sprite->getContentSize();
  // Pictures are only ever shrunk: 400 x 200 in an area of 200 x 150 gets min(1, 0.5, 0.75) = 0.5
  // and shows as 200 x 100. A frame with an empty side keeps scale 1 rather than divide by zero.
  float scale =
      size.width > 0 && size.height > 0 ? std::min({1.0f, area.width / size.width, area.height / size.height}) : 1.0f;
  // Added before the sprite so that it lies behind it. The box is placed by its corner and the
  // sprite by its centre, which is why half the scaled size is taken off here only.
  auto box = LayerColor::create(kFrameBox, size.width * scale, size.height * scale);
  box->setPosition(centre - Vec2(size.width * scale / 2, size.height * scale / 2));
  grid_->addChild(box);
  sprite->setScale(scale);
  sprite->setPosition(centre);
  grid_->addChild(sprite);

  // The name's line over the size's, each shrunk to its half of the name area.
  Size line(cellWidth - 2 * kCellMargin, nameHeight / 2);
  auto name = text(entry.frame, kNameSize);
  fit(*name, line);
  // With a name area of 44 each line is 22 high, so the name is centred 33 above the margin and
  // the size 11 above it.
  name->setPosition(corner.x + cellWidth / 2, corner.y + kCellMargin + line.height * 1.5f);
  grid_->addChild(name);
  auto dimensions =
      text(std::to_string(std::lround(size.width)) + " x " + std::to_string(std::lround(size.height)), kNameSize);
  fit(*dimensions, line);
  dimensions->setPosition(corner.x + cellWidth / 2, corner.y + kCellMargin + line.height / 2);
  grid_->addChild(dimensions);
}

// Acts on release, so a key held down turns one page and not a run of them.
void GalleryScene::onKeyReleased(engine::KeyCode key) {
  if (key == engine::KeyCode::Right) nextPage();
  if (key == engine::KeyCode::Left) previousPage();
}
