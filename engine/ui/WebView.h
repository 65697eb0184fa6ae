#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/net/HttpRequestScope.h"
#include "engine/scene/Node.h"
#include "engine/ui/WebViewPage.h"

namespace engine {

class HttpResponse;

// A web view as the game sees one: a rectangle over the game that loads pages
// and reports on them, modelled without a browser. A navigation (loadURL,
// reload, following a link) first asks the should-start callback; when allowed,
// the page is fetched through the shared HTTP client and did-finish or did-fail
// follows on a later frame. Of a loaded page the view keeps the title, which the
// renderer shows in the view's frame, and the links; the page's pictures are
// fetched and shown under the title bar as children named "webView.picture",
// side by side along the view's longer side, each scaled to fit its share. A tap
// on a picture inside a link follows that link, anywhere else the page's first
// link. Scripts are recorded, not run.
//
// A failed load (no reply, or a status outside 200-299) keeps the previous page
// on show, while the view's address becomes the failed one, so reload() tries it
// again. Releasing the view drops its load in progress: no callback comes after.
class WebView : public Node {
 public:
  // Return false to refuse the navigation; the view then stays where it is.
  using ShouldStartLoading = std::function<bool(WebView* sender, const std::string& url)>;
  using LoadingCallback = std::function<void(WebView* sender, const std::string& url)>;

  static RefPtr<WebView> create();

  void setOnShouldStartLoading(ShouldStartLoading callback) { shouldStart_ = std::move(callback); }
  void setOnDidFinishLoading(LoadingCallback callback) { didFinish_ = std::move(callback); }
  void setOnDidFailLoading(LoadingCallback callback) { didFail_ = std::move(callback); }

  // An allowed navigation replaces any load still in progress.
  void loadURL(const std::string& url);
  // Navigates to the view's address again; nothing before the first load.
  void reload();
  // The page's first link, as a tap off its linked pictures would; false when the page has none.
  bool followFirstLink();
  // What a tap at that world point does: the link of the picture under it, else the first link.
  bool followLinkAt(const Vec2& worldPoint);

  // The address shown or being loaded; empty before the first allowed navigation.
  const std::string& getURL() const { return url_; }
  bool isLoading() const { return loading_; }
  // The last page that loaded.
  const std::string& getPageTitle() const { return page_.title(); }
  const std::string& getFirstLink() const { return page_.firstLink(); }

  void evaluateJS(const std::string& script) { evaluatedScripts_.push_back(script); }
  // Every script given to evaluateJS, oldest first.
  const std::vector<std::string>& getEvaluatedScripts() const { return evaluatedScripts_; }

  // Whether the view may take keyboard focus; a switch the platform reads.
  void setFocusEnabled(bool enabled) { focusEnabled_ = enabled; }
  bool isFocusEnabled() const { return focusEnabled_; }

  bool init() override;
  void draw(Renderer& renderer, const VisitState& self) override;
  std::string getDescription() const override;

 private:
  void finishLoading(const std::string& url, const HttpResponse& response);
  void fetchPictures();
  void showPicture(size_t index, const HttpResponse& response);

  ShouldStartLoading shouldStart_;
  LoadingCallback didFinish_;
  LoadingCallback didFail_;
  std::string url_;
  bool loading_ = false;
  WebViewPage page_;
  std::vector<std::string> evaluatedScripts_;
  bool focusEnabled_ = true;
  HttpRequestScope loads_;
  // The shown pictures' nodes, by the page's picture index (null until fetched).
  std::vector<Node*> pictureNodes_;
};

}  // namespace engine
