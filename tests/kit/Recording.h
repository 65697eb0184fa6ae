#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"

namespace kit {

// A node of type T (Node, Scene, Layer...) that writes "name:hook" into a shared
// list each time one of its lifecycle hooks is called, before the base hook passes it on
// to the children: the list shows the order the engine calls them in.
template <class T>
class Recording : public T {
 public:
  static engine::RefPtr<Recording> create(const std::string& name, std::vector<std::string>* hooks) {
    engine::RefPtr<Recording> node(new Recording(name, hooks));
    node->init();
    return node;
  }

  Recording(const std::string& name, std::vector<std::string>* hooks) : hooks_(hooks) { this->setName(name); }

  void onEnter() override {
    note("onEnter");
    T::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    note("onEnterTransitionDidFinish");
    T::onEnterTransitionDidFinish();
  }
  void onExitTransitionDidStart() override {
    note("onExitTransitionDidStart");
    T::onExitTransitionDidStart();
  }
  void onExit() override {
    note("onExit");
    T::onExit();
  }
  void cleanup() override {
    note("cleanup");
    T::cleanup();
  }

 private:
  void note(const char* hook) { hooks_->push_back(this->getName() + ":" + hook); }

  std::vector<std::string>* hooks_;
};

}  // namespace kit
