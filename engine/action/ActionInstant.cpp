/*
 * Runs execute() on each step and returns dt whole, as no time was used.
 */
#include "engine/action/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

double ActionInstant::step(double dt) {
  // Set before execute(), so a restart made inside it is not overwritten.
  done_ = true;
  execute();
  return dt;
}

}  // namespace engine
