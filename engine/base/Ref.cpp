#include "engine/base/Ref.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

void Ref::release() {
  if (referenceCount_ <= 0) {
    // An unbalanced release would free memory still in use; stop where the fault is.
    log("Ref::release on an object nobody owns (count %d): a RefPtr was bypassed", referenceCount_);
    std::abort();
  }
  if (--referenceCount_ == 0) delete this;
}

}  // namespace engine
