/*
 * Ties the shared pointer to the application's lifetime and orders the steps of going to the
 * background.
 */
#include "engine/core/application.h"

#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/touchdispatcher.h"

namespace engine {

namespace {
Application* shared_application = nullptr;
}  // namespace

Application::Application(const Size& design_size) : design_size_(design_size) {
  // One application at a time: the previous one must be destroyed first.
  COVEN_ASSERT(shared_application == nullptr);
  shared_application = this;
}

Application::~Application() {
  if (shared_application == this) shared_application = nullptr;
}

void Application::EnterBackground() {
  // The cancellation comes first, so it is delivered before the background hook runs.
  Director::SharedInstance()->touch_dispatcher()->CancelActiveTouch();
  ApplicationDidEnterBackground();
}

Application* Application::SharedApplication() {
  return shared_application;
}

}  // namespace engine
