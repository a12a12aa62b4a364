/*
 * Steps the director frame by frame through a headless harness and checks what scenes see when
 * they are started, pushed, popped or replaced, and what stays alive afterwards. Changes asked of
 * a running director wait for the next Step, so the tests step once before they look. The leak
 * tests take Ref::LiveCount() with a plain empty scene on stage, do their work, go back to such a
 * scene and expect the same number. The last two tests stop and restart the animation, first
 * directly, then from an application's callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/moveby.h"
#include "engine/action/repeatforever.h"
#include "engine/action/rotateby.h"
#include "engine/base/ref.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/platform/headless/harness.h"
#include "engine/render/null/nullrenderer.h"
#include "engine/resource/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/layercolor.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// A scene that logs its stage calls.
class StageScene : public Scene {
 public:
  // The log must outlive the scene's time on stage, since enter and exit write through the
  // pointer. Name and log are set before the scene is handed out, because OnEnter uses both.
  static StageScene* create(const std::string& name, Log* log) {
    auto* s = new StageScene();
    s->init();
    s->name_ = name;
    s->log_ = log;
    s->Autorelease();
    return s;
  }
  void OnEnter() override {
    Scene::OnEnter();
    log_->push_back(name_ + " enter");
  }
  void OnExit() override {
    log_->push_back(name_ + " exit");
    Scene::OnExit();
  }

 private:
  std::string name_;
  Log* log_ = nullptr;
};

class DirectorTest : public ::testing::Test {
 protected:
  Director* director() { return harness_.director(); }
  HeadlessHarness harness_;
  Log log_;
};

TEST_F(DirectorTest, PushAndPopLeaveAndEnterTheStage) {
  StageScene* a = StageScene::create("a", &log_);
  // With nothing running yet the scene enters at once, without a Step.
  director()->RunWithScene(a);
  EXPECT_EQ(log_, Log({"a enter"}));
  int ticks = 0;
  a->Schedule("tick", [&](float) { ++ticks; });

  director()->PushScene(StageScene::create("b", &log_));
  EXPECT_EQ(log_.size(), 1u);  // takes effect in the next frame
  harness_.Step(1);
  EXPECT_EQ(log_, Log({"a enter", "a exit", "b enter"}));
  EXPECT_FALSE(a->is_running());
  // Read after the frame that made the change, as that frame may still tick the old scene once.
  int covered = ticks;
  harness_.Step(10);
  EXPECT_EQ(ticks, covered);  // a covered scene's timers wait

  director()->PopScene();
  harness_.Step(1);
  EXPECT_EQ(log_, Log({"a enter", "a exit", "b enter", "b exit", "a enter"}));
  EXPECT_EQ(director()->running_scene(), a);
  harness_.Step(1);
  EXPECT_GT(ticks, covered);  // and go on when it is uncovered

  director()->PopScene();  // the last scene: the director ends
  harness_.Step(1);
  EXPECT_TRUE(director()->ended());
  EXPECT_EQ(director()->running_scene(), nullptr);
}

TEST_F(DirectorTest, ReplacingASceneStopsItsActionsAndTimers) {
  Scene* old_scene = Scene::create();
  Sprite* sprite = Sprite::create();
  old_scene->AddChild(sprite);
  // Keeps the sprite alive after its scene is gone, so that it can still be asked about its
  // actions and timers at the end.
  RefPtr<Sprite> keep(sprite);
  int ticks = 0, delayed = 0;
  sprite->Schedule("tick", [&](float) { ++ticks; });
  old_scene->ScheduleOnce(
      "later", [&](float) { ++delayed; }, 1);
  sprite->RunAction(RepeatForever::create(RotateBy::create(1, 90)));
  harness_.RunScene(old_scene);
  harness_.Step(2);
  harness_.RunScene(Scene::create());
  // Two seconds at 60 frames each, long enough for the one-second timer to fire had it survived;
  // only 3 frames, 0.05 s, pass before it is dropped.
  harness_.Step(120);
  EXPECT_EQ(ticks, 3);  // the frame that replaces the scene still updates it once
  EXPECT_EQ(delayed, 0);
  EXPECT_EQ(sprite->NumberOfRunningActions(), 0u);
  EXPECT_FALSE(sprite->IsScheduled("tick"));
}

TEST_F(DirectorTest, LiveObjectCountReturnsAfterASceneFullOfNodesIsReplaced) {
  if (Ref::LiveCount() < 0) GTEST_SKIP() << "object counting is off in this build";
  // The baseline counts one empty scene on stage. The end of the test puts another in its place,
  // so the two numbers can be equal.
  harness_.RunScene(Scene::create());
  harness_.Step(1);
  long before = Ref::LiveCount();
  {
    Scene* busy = Scene::create();
    Texture* texture = Texture::CreateWithPixels(2, 2, std::vector<uint8_t>(16, 255));
    Layer* layer = LayerColor::create(Color4B(0, 0, 0, 128));
    busy->AddChild(layer);
    for (int i = 0; i < 50; ++i) {
      Sprite* s = Sprite::CreateWithTexture(texture);
      s->RunAction(RepeatForever::create(MoveBy::create(0.5f, Point(1, 0))));
      // Neither the endless move nor this 100-second timer can finish in the 30 frames below, so
      // only the scene's clean-up can let them go.
      s->ScheduleOnce(
          "never", [s](float) { s->set_visible(false); }, 100);
      layer->AddChild(s, i % 3, i);
    }
    harness_.RunScene(busy);
    harness_.Step(30);
    EXPECT_GT(Ref::LiveCount(), before + 50);
  }
  harness_.RunScene(Scene::create());
  harness_.Step(2);
  EXPECT_EQ(Ref::LiveCount(), before);
}

TEST_F(DirectorTest, TwoSceneChangesInOneFrameLeaveNoSceneBehind) {
  if (Ref::LiveCount() < 0) GTEST_SKIP() << "object counting is off in this build";
  // A scene whose sprite spins for ever: only its clean-up lets it go.
  auto spinning = [] {
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create();
    // The action starts before the scene is on stage. A scene displaced in the same frame it was
    // given may never enter, yet its action still has to be dropped.
    sprite->RunAction(RepeatForever::create(RotateBy::create(1, 90)));
    scene->AddChild(sprite);
    return scene;
  };
  enum Change { kReplace, kPush, kPop };
  const Change kChanges[] = {kReplace, kPush, kPop};
  for (Change first : kChanges) {
    for (Change second : kChanges) {
      // The trace shows enum values: "0 then 2" is a replace followed by a pop.
      SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(second));
      harness_.RunScene(Scene::create());
      harness_.Step(1);
      const long before = Ref::LiveCount();
      director()->PushScene(spinning());
      harness_.Step(1);
      for (Change change : {first, second}) {
        if (change == kReplace) director()->ReplaceScene(spinning());
        if (change == kPush) director()->PushScene(spinning());
        if (change == kPop) director()->PopScene();
      }
      harness_.Step(1);
      // Two pushes leave four scenes on the stack, so the loop then pops three, with a frame for
      // each.
      while (director()->scene_stack_size() > 1) {
        director()->PopScene();
        harness_.Step(1);
      }
      harness_.RunScene(Scene::create());
      harness_.Step(2);
      EXPECT_EQ(Ref::LiveCount(), before);
    }
  }
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFramesAndTheRendererSeesEachFrame) {
  NullRenderer renderer;
  harness_.set_renderer(&renderer);
  Scene* scene = Scene::create();
  Sprite* sprite =
      Sprite::CreateWithTexture(Texture::CreateWithPixels(2, 2, std::vector<uint8_t>(16, 255)));
  scene->AddChild(sprite);
  sprite->RunAction(MoveBy::create(1, Point(60, 0)));
  harness_.RunScene(scene);
  harness_.Step(11);
  director()->StopAnimation();
  harness_.Step(30);
  EXPECT_EQ(renderer.frames(), 11);
  // 60 points in a second make one point a frame. Eleven frames give 10, as one of them moves
  // nothing, and the 30 steps while stopped add nothing.
  EXPECT_NEAR(sprite->position().x, 10, 0.01f);
  director()->StartAnimation();
  harness_.Step(1);
  EXPECT_EQ(renderer.frames(), 12);
  EXPECT_EQ(renderer.frame_quads(), 1);
}

TEST_F(DirectorTest, BackgroundAndForegroundReachTheApplication) {
  struct App : Application {
    App() : Application(Size(800, 480)) {}
    Log* log;
    bool ApplicationDidFinishLaunching() override {
      log->push_back("launch");
      Director::SharedInstance()->RunWithScene(Scene::create());
      return true;
    }
    void ApplicationDidEnterBackground() override {
      log->push_back("background");
      Director::SharedInstance()->StopAnimation();
    }
    void ApplicationWillEnterForeground() override {
      log->push_back("foreground");
      Director::SharedInstance()->StartAnimation();
    }
  } app;
  app.log = &log_;
  EXPECT_EQ(Application::SharedApplication(), &app);
  EXPECT_TRUE(harness_.Launch(&app));
  EXPECT_NE(director()->running_scene(), nullptr);
  // The app's own callbacks stop and start the shared director, so animating() shows that the
  // harness's events reached them.
  harness_.Background();
  EXPECT_FALSE(director()->animating());
  harness_.Foreground();
  EXPECT_TRUE(director()->animating());
  EXPECT_EQ(log_, Log({"launch", "background", "foreground"}));
}

}  // namespace
}  // namespace engine
