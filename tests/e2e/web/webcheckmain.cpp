// The browser test's own program: the web host running one fixed screen (WebCheckLayer), so the
// test can check exact pixels, a tap, the back key and stored settings across a reload while the
// game's own screens keep changing.
#include <memory>

#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/platform/web/webhost.h"
#include "webchecklayer.h"

namespace {

class WebCheckApplication : public engine::Application {
 public:
  WebCheckApplication() : Application(engine::Size(800, 480)) {}
  bool ApplicationDidFinishLaunching() override {
    engine::Director::SharedInstance()->RunWithScene(WebCheckLayer::scene());
    return true;
  }
  void ApplicationDidEnterBackground() override {}
  void ApplicationWillEnterForeground() override {}
};

}  // namespace

int main() {
  return engine::RunWebHost([] { return std::make_unique<WebCheckApplication>(); });
}
