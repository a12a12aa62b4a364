/*
 * Checks the engine's actions by stepping a headless harness a chosen number of frames and reading
 * the sprite afterwards. The fixture puts one sprite on a running scene; each test gives it
 * actions, steps, and compares position, scale, frame or call-backs with worked-out values. Step
 * counts are exact throughout: the first step after RunAction only shows the start, so an action
 * of d seconds reaches its end on step 60 * d + 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/platform/headless/harness.h"
#include "engine/resource/animation.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

// Opaque white, four bytes a pixel: the fixture's 64x16 texture takes 4096 bytes.
Texture* MakeTexture(int w, int h) {
  return Texture::CreateWithPixels(w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255));
}

// Cuts the texture into four 16x16 frames, at x = 0, 16, 32 and 48, and starts the sprite on the
// first. Frames are compared by pointer in the tests, so each index in frames_ stands for one
// distinct picture.
class ActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = Scene::create();
    texture_ = MakeTexture(64, 16);
    for (int i = 0; i < 4; ++i) {
      frames_.push_back(SpriteFrame::create(texture_, Rect(i * 16.f, 0, 16, 16)));
      // frames_ holds plain pointers, so this reference is what keeps frames alive that no sprite
      // or animation is using.
      held_.emplace_back(frames_.back());
    }
    sprite_ = Sprite::CreateWithSpriteFrame(frames_[0]);
    scene_->AddChild(sprite_);
    harness_.RunScene(scene_);
  }

  // Declared first and so destroyed last, after held_ has let go of its frames.
  HeadlessHarness harness_;
  Scene* scene_ = nullptr;
  Texture* texture_ = nullptr;
  std::vector<SpriteFrame*> frames_;
  std::vector<RefPtr<SpriteFrame>> held_;
  Sprite* sprite_ = nullptr;
};

// The first step after RunAction shows the start; n further frames of 1/60 s advance n/60 s.
struct StateCase {
  std::string name;
  // A factory and not an action, so that each action is created just before it is run.
  std::function<Action*()> make;
  int frames;  // steps after RunAction
  std::function<float(Sprite*)> read;
  float expected;
};

// Half way through a one-second action is step 31, as 30/60 s have passed. A fade from 255 to 55
// then stands at 155, and an ease-in of rate 2 at 0.5 squared, 25 of 100. The ease-out case stops
// at step 16, a quarter of the time, where the square root of 0.25 gives 50 of 100.
TEST_F(ActionTest, StatesAtChosenFrames) {
  // In the repeat cases a run lasts 0.5 s and moves 10. Step 46 is 0.75 s, one and a half runs, so
  // x is 15; step 76 is 1.25 s, two and a half runs, so x is 25. The two jumps of the jump cases
  // last 0.5 s each, so step 16, at 0.25 s, is the top of the first.
  std::vector<StateCase> cases = {
      {"move to, half way", [] { return MoveTo::create(1, Point(60, 0)); }, 31,
       [](Sprite* s) { return s->position().x; }, 30},
      {"move to, exact end", [] { return MoveTo::create(1, Point(60, 0)); }, 61,
       [](Sprite* s) { return s->position().x; }, 60},
      {"move by, long after", [] { return MoveBy::create(0.5f, Point(0, 10)); }, 200,
       [](Sprite* s) { return s->position().y; }, 10},
      {"scale by multiplies",
       [] {
         // The zero-length ScaleTo sets 2 and ScaleBy multiplies it by 3, giving 6; adding would
         // give 5.
         return Sequence::create({ScaleTo::create(0, 2), ScaleBy::create(0.5f, 3)});
       },
       40, [](Sprite* s) { return s->scale_x(); }, 6},
      {"zero-duration scale waits for the scheduler", [] { return ScaleTo::create(0, 5); }, 0,
       [](Sprite* s) { return s->scale(); }, 1},
      {"zero-duration scale on the first step", [] { return ScaleTo::create(0, 5); }, 1,
       [](Sprite* s) { return s->scale(); }, 5},
      {"rotate to the short way",
       [] {
         // From 350 to 10 the short way is 20 degrees forward, so half way is 360. Turning back
         // the long way would show 180.
         return Sequence::create({RotateTo::create(0, 350), RotateTo::create(1, 10)});
       },
       31, [](Sprite* s) { return s->rotation(); }, 360},
      {"fade out at its end", [] { return FadeOut::create(0.25f); }, 16,
       [](Sprite* s) { return float(s->opacity()); }, 0},
      {"fade to half way", [] { return FadeTo::create(1, 55); }, 31,
       [](Sprite* s) { return float(s->opacity()); }, 155},
      {"tint to", [] { return TintTo::create(1, 0, 0, 0); }, 61,
       [](Sprite* s) { return float(s->color().g); }, 0},
      {"jump ends on the ground", [] { return JumpBy::create(1, Point(30, 0), 50, 2); }, 61,
       [](Sprite* s) { return s->position().y; }, 0},
      {"jump peaks mid-hop", [] { return JumpBy::create(1, Point(0, 0), 50, 2); }, 16,
       [](Sprite* s) { return s->position().y; }, 50},
      {"bezier ends at its end",
       [] {
         return BezierBy::create(1, {Point(0, 40), Point(40, 40), Point(40, 0)});
       },
       61, [](Sprite* s) { return s->position().x; }, 40},
      {"ease in is slow at first",
       [] { return EaseIn::create(MoveTo::create(1, Point(100, 0)), 2); }, 31,
       [](Sprite* s) { return s->position().x; }, 25},
      {"ease out is fast at first",
       [] { return EaseOut::create(MoveTo::create(1, Point(100, 0)), 2); }, 16,
       [](Sprite* s) { return s->position().x; }, 50},
      {"ease in-out at its middle",
       [] { return EaseInOut::create(MoveTo::create(1, Point(100, 0)), 3); }, 31,
       [](Sprite* s) { return s->position().x; }, 50},
      {"ease leaves the exact end",
       [] { return EaseIn::create(MoveTo::create(0.3f, Point(7, 0)), 3); }, 19,
       [](Sprite* s) { return s->position().x; }, 7},
      {"reverse of a move by",
       [] {
         // The reverse moves by -20, so the pair ends where it began.
         return Sequence::create(
             {MoveBy::create(0.5f, Point(20, 0)), MoveBy::create(0.5f, Point(20, 0))->Reverse()});
       },
       61, [](Sprite* s) { return s->position().x; }, 0},
      {"reverse of scale by",
       [] {
         // The reverse of scaling by 4 scales by a quarter: 1 * 4 / 4 = 1.
         return Sequence::create({ScaleBy::create(0.5f, 4), ScaleBy::create(0.5f, 4)->Reverse()});
       },
       61, [](Sprite* s) { return s->scale_y(); }, 1},
      {"reverse of a sequence",
       [] {
         auto* there = Sequence::create(
             {MoveBy::create(0.5f, Point(10, 0)), MoveBy::create(0.5f, Point(0, 10))});
         // The same sequence is played and also reversed, so Reverse must build a new action and
         // leave `there` as it was. Both halves last one second, which makes 121 steps, and
         // Length() catches a leftover on either axis.
         return Sequence::create({there, there->Reverse()});
       },
       121, [](Sprite* s) { return s->position().Length(); }, 0},
      {"repeat runs its count",
       [] { return Repeat::create(MoveBy::create(0.25f, Point(1, 0)), 3); }, 300,
       [](Sprite* s) { return s->position().x; }, 3},
      {"repeat between runs", [] { return Repeat::create(MoveBy::create(0.5f, Point(10, 0)), 3); },
       46, [](Sprite* s) { return s->position().x; }, 15},
      {"repeat forever carries time over",
       [] { return RepeatForever::create(MoveBy::create(0.5f, Point(10, 0))); }, 76,
       [](Sprite* s) { return s->position().x; }, 25},
      {"spawn keeps both ends",
       [] {
         // The move is done after 0.5 s and must hold x = 5 while the scale goes on to 3, so the
         // sum is 8.
         return Spawn::create({MoveTo::create(0.5f, Point(5, 0)), ScaleTo::create(1, 3)});
       },
       61, [](Sprite* s) { return s->position().x + s->scale_x(); }, 8},
      {"place inside a sequence",
       [] {
         // Step 31 is exactly 0.5 s: the delay ends and Place runs in that same frame. The next
         // case stops one step earlier, at 29/60 s, and must still read 0.
         return Sequence::create({DelayTime::create(0.5f), Place::create(Point(9, 9))});
       },
       31, [](Sprite* s) { return s->position().x; }, 9},
      {"place not before its time",
       [] {
         return Sequence::create({DelayTime::create(0.5f), Place::create(Point(9, 9))});
       },
       30, [](Sprite* s) { return s->position().x; }, 0},
      {"hide then show",
       [] {
         // After one step Hide has run, and Show is still waiting behind the delay.
         return Sequence::create({Hide::create(), DelayTime::create(0.1f), Show::create()});
       },
       1, [](Sprite* s) { return float(s->visible()); }, 0},
      {"flip x", [] { return FlipX::create(true); }, 1,
       [](Sprite* s) { return float(s->flip_x()); }, 1},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one sprite, so each property a case may change is put back here, after the
    // old actions are stopped. A case that touches another property needs its reset added.
    sprite_->StopAllActions();
    sprite_->set_position(Point(0, 0));
    sprite_->set_scale(1);
    sprite_->set_rotation(0);
    sprite_->set_opacity(255);
    sprite_->set_color(kColorWhite);
    sprite_->set_visible(true);
    sprite_->set_flip_x(false);
    sprite_->RunAction(c.make());
    // A count of 0 is valid: that case checks that RunAction by itself changes nothing.
    harness_.Step(c.frames);
    EXPECT_NEAR(c.read(sprite_), c.expected, 0.01f);
  }
}

template <class T>
bool IsA(FiniteTimeAction* action) {
  // The cast gives null for a null action as well, so a Clone or Reverse that returns nothing
  // fails the check. A class derived from T would pass.
  return dynamic_cast<T*>(action) != nullptr;
}

// Every action of a family clones into its own kind and reverses into its opposite.
TEST_F(ActionTest, FamiliesCloneAndReverseIntoTheRightKinds) {
  auto* move = MoveBy::create(1, Point(10, 0));
  struct Case {
    const char* name;
    FiniteTimeAction* action;
    // Plain function pointers, filled with instances of IsA: the kind expected of the clone, then
    // the kind expected of the reverse.
    bool (*is_kind)(FiniteTimeAction*);
    bool (*is_reverse)(FiniteTimeAction*);
  };
  const Case cases[] = {
      {"ease in", EaseIn::create(move, 2), &IsA<EaseIn>, &IsA<EaseOut>},
      {"ease out", EaseOut::create(move, 2), &IsA<EaseOut>, &IsA<EaseIn>},
      {"ease in-out", EaseInOut::create(move, 2), &IsA<EaseInOut>, &IsA<EaseInOut>},
      {"fade in", FadeIn::create(1), &IsA<FadeIn>, &IsA<FadeOut>},
      {"fade out", FadeOut::create(1), &IsA<FadeOut>, &IsA<FadeIn>},
      {"show", Show::create(), &IsA<Show>, &IsA<Hide>},
      {"hide", Hide::create(), &IsA<Hide>, &IsA<Show>},
      {"toggle", ToggleVisibility::create(), &IsA<ToggleVisibility>, &IsA<ToggleVisibility>},
      {"flip x", FlipX::create(true), &IsA<FlipX>, &IsA<FlipX>},
      {"flip y", FlipY::create(true), &IsA<FlipY>, &IsA<FlipY>},
      {"call", CallFunc::create([] {}), &IsA<CallFunc>, &IsA<CallFunc>},
      {"call with the node", CallFuncN::create([](Node*) {}), &IsA<CallFuncN>, &IsA<CallFuncN>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.action, nullptr);
    EXPECT_TRUE(c.is_kind(c.action->Clone()));
    EXPECT_TRUE(c.is_reverse(c.action->Reverse()));
  }
  // A flip's reverse sets the other way; a fade-in runs from nothing whatever came before.
  sprite_->RunAction(FlipY::create(true)->Reverse());
  harness_.Step();
  EXPECT_FALSE(sprite_->flip_y());
  // Set to 200 so that the 0 read after the first step can only come from the fade's own start.
  sprite_->set_opacity(200);
  sprite_->RunAction(FadeIn::create(1));
  harness_.Step();
  EXPECT_EQ(sprite_->opacity(), 0);
}

TEST_F(ActionTest, InstantActionsRunInTheFrameTheyAreReached) {
  std::vector<std::string> log;
  // Builds an action that adds its letter to the log. It keeps only the pointer to the text, which
  // is fine for string literals.
  auto note = [&](const char* what) {
    return CallFunc::create([&log, what] { log.push_back(what); });
  };
  sprite_->RunAction(Sequence::create({note("a"), MoveTo::create(0.5f, Point(10, 0)), note("b"),
                                       note("c"), DelayTime::create(0.5f), note("d")}));
  harness_.Step(1);
  EXPECT_EQ(log, std::vector<std::string>({"a"}));
  // Step 30 in all, 29/60 s into the move, so "b" must not have run yet. The next step reaches 0.5
  // s.
  harness_.Step(29);
  EXPECT_EQ(log.size(), 1u);
  harness_.Step(1);
  // The move shows its exact end in the frame the calls after it run.
  EXPECT_EQ(sprite_->position(), Point(10, 0));
  EXPECT_EQ(log, std::vector<std::string>({"a", "b", "c"}));
  // Step 61 is one full second: the delay ends, "d" runs, and the finished sequence is already
  // gone from the sprite in that frame.
  harness_.Step(30);
  EXPECT_EQ(log.back(), "d");
  EXPECT_EQ(sprite_->NumberOfRunningActions(), 0u);
}

// A move started from another action's call-back joins on the next frame yet keeps time: two
// chained half-second moves end in the frame a single one-second move would.
TEST_F(ActionTest, ChainedActionsLoseNoFrame) {
  Sprite* chained = sprite_;
  chained->RunAction(Sequence::create(
      {MoveBy::create(0.5f, Point(30, 0)),
       CallFunc::create([chained] { chained->RunAction(MoveBy::create(0.5f, Point(30, 0))); })}));
  Sprite* single = Sprite::CreateWithSpriteFrame(frames_[1]);
  scene_->AddChild(single);
  single->RunAction(MoveBy::create(1, Point(60, 0)));
  // At step 45 the single move is at 60 * 44/60 = 44. The chained one finished its first 30 at
  // step 31 and has covered 14 more in the 14 steps since. One frame lost at the join would leave
  // it at 43.
  harness_.Step(45);
  EXPECT_NEAR(chained->position().x, single->position().x, 0.01f);
  harness_.Step(15);
  EXPECT_NEAR(chained->position().x, 59, 0.01f);
  harness_.Step(1);
  EXPECT_EQ(chained->position(), Point(60, 0));
  EXPECT_EQ(single->position(), Point(60, 0));
  EXPECT_EQ(chained->NumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverRunsInstantPartsOncePerRun) {
  int starts = 0, instant = 0;
  sprite_->RunAction(RepeatForever::create(
      Sequence::create({CallFunc::create([&] { ++starts; }), DelayTime::create(1)})));
  // This sequence has no length at all, so repeating it must not loop within a frame: it runs once
  // per step, 1 + 60 = 61 times after 61 steps.
  Action* quick = RepeatForever::create(Sequence::create({CallFunc::create([&] { ++instant; })}));
  sprite_->RunAction(quick);
  harness_.Step(1);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(instant, 1);
  harness_.Step(60);  // the second run starts exactly one second after the first
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(instant, 61);
  // Step 120 is 119/60 s, one frame before the third run is due.
  harness_.Step(59);
  EXPECT_EQ(starts, 2);
}

TEST_F(ActionTest, CallbacksGetTheirNodeAndData) {
  Node* seen = nullptr;
  void* seen_data = nullptr;
  int marker = 0;
  // CallFuncN is handed the node that runs the sequence, and CallFuncND also the pointer given at
  // creation, compared here by address.
  sprite_->RunAction(
      Sequence::create({CallFuncN::create([&](Node* n) { seen = n; }),
                        CallFuncND::create([&](Node*, void* d) { seen_data = d; }, &marker)}));
  harness_.Step(1);
  EXPECT_EQ(seen, sprite_);
  EXPECT_EQ(seen_data, &marker);
}

// Frames are compared by pointer, first with the original restored at the end, then for sprites
// that had no frame, and last reversed without restoring.
TEST_F(ActionTest, AnimateShowsFramesAndRestoresTheOriginal) {
  Animation* animation = Animation::create({frames_[1], frames_[2], frames_[3]}, 0.1f);
  animation->set_restore_original_frame(true);
  sprite_->RunAction(Animate::create(animation));
  // `frames` is the steps to add before looking, `shown` the index expected then. At 0.1 s, or six
  // steps, a frame, the running totals are 1, 6, 7, 13, 18 and 19. Picture 1 shows up to step 6,
  // picture 2 from step 7, picture 3 from step 13, and step 19, at 0.3 s, brings back frame 0.
  struct {
    int frames;
    int shown;
  } table[] = {{1, 1}, {5, 1}, {1, 2}, {6, 3}, {5, 3}, {1, 0}};
  for (const auto& row : table) {
    harness_.Step(row.frames);
    EXPECT_EQ(sprite_->display_frame(), frames_[static_cast<size_t>(row.shown)])
        << "after " << harness_.frames();
  }
  // A sprite that had no frame shows again what it showed before: nothing, or its texture.
  Sprite* empty = Sprite::create();
  Sprite* image = Sprite::CreateWithTexture(texture_);
  for (Sprite* frameless : {empty, image}) {
    scene_->AddChild(frameless);
    Animation* flash = Animation::create({frames_[1], frames_[2]}, 0.1f);
    flash->set_restore_original_frame(true);
    frameless->RunAction(Animate::create(flash));
  }
  // Twenty steps are 19/60 s, well past the 0.2 s the two pictures take.
  harness_.Step(20);
  for (Sprite* frameless : {empty, image}) {
    EXPECT_EQ(frameless->display_frame(), nullptr);
    EXPECT_EQ(frameless->texture(), frameless == image ? texture_ : nullptr);
    // Showing a 16x16 frame must not leave its size behind: the textured sprite is 64x16 again and
    // the empty one has no size.
    EXPECT_EQ(frameless->content_size(), frameless == image ? Size(64, 16) : Size());
  }

  // Without restoring, the last frame stays; reversed, the frames run backwards.
  Animation* keep = Animation::create({frames_[1], frames_[2]}, 0.1f);
  sprite_->RunAction(Animate::create(keep)->Reverse());
  // Reversed, the animation starts with its last picture, frame 2, and after 0.2 s ends on frame
  // 1, which stays.
  harness_.Step(2);
  EXPECT_EQ(sprite_->display_frame(), frames_[2]);
  harness_.Step(30);
  EXPECT_EQ(sprite_->display_frame(), frames_[1]);
}

TEST_F(ActionTest, StoppingAndTagsAndRemovalFromACallback) {
  Action* move = MoveBy::create(1, Point(100, 0));
  move->set_tag(7);
  sprite_->RunAction(move);
  sprite_->RunAction(RotateBy::create(1, 90));
  EXPECT_EQ(sprite_->GetActionByTag(7), move);
  EXPECT_EQ(sprite_->NumberOfRunningActions(), 2u);
  // Half a second into the move, so x is 50 when it is stopped by its tag.
  harness_.Step(31);
  sprite_->StopActionByTag(7);
  EXPECT_EQ(sprite_->GetActionByTag(7), nullptr);
  harness_.Step(10);
  EXPECT_NEAR(sprite_->position().x, 50, 0.01f);  // stopped where it was
  // Only the rotation is left; at step 41 its second is not over.
  EXPECT_EQ(sprite_->NumberOfRunningActions(), 1u);

  // A node removing itself from a callback of its own sequence: the rest never runs.
  bool after = false;
  // Leaving the scene drops the scene's reference, so this one keeps the sprite alive for the
  // checks below.
  RefPtr<Sprite> keep(sprite_);
  sprite_->RunAction(
      Sequence::create({RemoveSelf::create(), CallFunc::create([&] { after = true; })}));
  harness_.Step(2);
  EXPECT_EQ(sprite_->parent(), nullptr);
  EXPECT_FALSE(after);
  // The rotation still had time to run, so a count of 0 shows that removal stopped it along with
  // the sequence.
  EXPECT_EQ(sprite_->NumberOfRunningActions(), 0u);
}

// One node's sequence fills another node in its turn, then moves itself; stopping the running
// node's actions stops the other node's part too.
TEST_F(ActionTest, TargetedActionRunsOnTheOtherNodeInItsTurn) {
  Sprite* other = Sprite::CreateWithSpriteFrame(frames_[1]);
  scene_->AddChild(other);
  sprite_->RunAction(
      Sequence::create({TargetedAction::create(other, MoveBy::create(0.5f, Point(10, 0))),
                        MoveBy::create(0.5f, Point(0, 10))}));
  // Step 16 is 0.25 s, half of the first move, so the other sprite stands at 5.
  harness_.Step(16);
  EXPECT_NEAR(other->position().x, 5, 0.01f);
  EXPECT_EQ(other->NumberOfRunningActions(), 0u);  // the action belongs to the running node
  // Step 31 ends the other sprite's move and begins the running sprite's own, which still shows
  // its start.
  harness_.Step(15);
  EXPECT_EQ(other->position(), Point(10, 0));
  EXPECT_EQ(sprite_->position(), Point(0, 0));
  harness_.Step(30);
  EXPECT_EQ(sprite_->position(), Point(0, 10));
  EXPECT_EQ(other->position(), Point(10, 0));

  // The reverse moves the other sprite by -60 from x = 10. Half way it is at 10 - 30 = -20, and it
  // must stay there once the running sprite is stopped; left running, it would reach -50.
  sprite_->RunAction(TargetedAction::create(other, MoveBy::create(1, Point(60, 0)))->Reverse());
  harness_.Step(31);
  sprite_->StopAllActions();
  harness_.Step(30);
  EXPECT_NEAR(other->position().x, -20, 0.01f);
}

TEST_F(ActionTest, ActionsWaitOffStageAndPauseApartFromTimers) {
  Sprite* loose = Sprite::create();
  loose->RunAction(MoveBy::create(0.1f, Point(10, 0)));
  harness_.Step(20);
  EXPECT_EQ(loose->position().x, 0);  // not on the stage: paused
  scene_->AddChild(loose);
  // A move of 0.1 s takes six frames after the one that shows its start, so seven steps finish it
  // only if no time was counted off the stage.
  harness_.Step(7);
  EXPECT_EQ(loose->position().x, 10);

  int ticks = 0;
  sprite_->Schedule("tick", [&](float) { ++ticks; });
  sprite_->RunAction(MoveBy::create(1, Point(60, 0)));
  // Stops timers and actions together; the two are then resumed one at a time to show that their
  // pauses are separate.
  sprite_->PauseSchedulerAndActions();
  harness_.Step(10);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(sprite_->position().x, 0);
  sprite_->ResumeActions();  // actions go on while the timers stay paused
  // The paused frames do not count, so the move begins here: one step for the start and ten of
  // movement, 60 * 10/60 = 10.
  harness_.Step(11);
  EXPECT_EQ(ticks, 0);
  EXPECT_NEAR(sprite_->position().x, 10, 0.01f);
  sprite_->ResumeTimers();
  harness_.Step(1);
  EXPECT_EQ(ticks, 1);

  // An explicit pause outlives leaving and entering the stage.
  RefPtr<Sprite> keep(sprite_);
  sprite_->PauseTimers();
  // Passing false removes the sprite without cleaning it up, so its timer and its move are still
  // there when it is added again. `keep` holds it while it has no parent.
  sprite_->RemoveFromParent(false);
  scene_->AddChild(sprite_);
  harness_.Step(5);
  EXPECT_EQ(ticks, 1);
  EXPECT_GT(sprite_->position().x, 10);
}

}  // namespace
}  // namespace engine
