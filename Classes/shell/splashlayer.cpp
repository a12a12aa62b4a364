/*
 * Starts the process-wide services, draws the loading screen, then works through the resource
 * lists in small scheduled steps. init schedules BuildScreen, which creates the nodes and
 * schedules StartLoading; from there LoadEffect, LoadTrack and LoadFrameList take over from one
 * another, each unscheduling itself once its list is used up. All three move the shared
 * gauge_tenths_ forward and show it through ShowGauge. The last one replaces the scene with the
 * main page.
 */
#include "shell/splashlayer.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "data/datamanager.h"
#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/base/random.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/director.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/progresstimer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "shell/mainpage.h"
#include "shell/resourcelists.h"
#include "shell/sceneflow.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"
#include "witch/witchmanager.h"

engine::Scene* SplashLayer::scene() {
  return sceneflow::SceneWith(create());
}

SplashLayer* SplashLayer::create() {
  return engine::InitAndAutorelease(new SplashLayer());
}

bool SplashLayer::init() {
  if (!engine::Layer::init()) return false;
  // A run the host seeded for reproducibility keeps its seed.
  engine::Application* application = engine::Application::SharedApplication();
  // With no application object the clock seeds the generator as well. Seeding has to come before
  // BuildScreen, which draws its tip at random.
  if (!application || !application->random_seeded_by_host()) {
    engine::Random::Seed(static_cast<long>(engine::Clock::NowSeconds()));
  }
  // The configuration was read and checked when the application launched.
  WindowUtil::DoInit();
  datamanager::DoInit();
  MusicUtil::DoInit();
  WitchManager::SharedInstance()->InitWitches();
  // BuildScreen asks for its sprites by frame name, so this list must be in the cache before it
  // runs.
  engine::SpriteFrameCache::SharedInstance()->AddSpriteFramesWithFile("splash.plist");
  ScheduleOnce(&SplashLayer::BuildScreen, 0);
  return true;
}

void SplashLayer::BuildScreen(float dt) {
  (void)dt;
  const float x = WindowUtil::width / 2;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;

  engine::Sprite* bottom = SpriteUtil::GetSprite("splash/magicbottom.png");
  bottom->set_position(x, 135 * sy);
  bottom->set_scale(bs);
  AddChild(bottom);
  engine::Sprite* pulse = SpriteUtil::GetSprite("splash/magicbottom.png");
  pulse->set_position(x, 135 * sy);
  pulse->set_scale(bs);
  AddChild(pulse);
  // Scaling by 1.2 from bs and snapping back to plain 1, as the circle's glow always did.
  pulse->RunAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::Spawn::create({engine::ScaleTo::create(0.5f, 1.2f), engine::FadeOut::create(0.5f)}),
       engine::Show::create(), engine::ScaleTo::create(0, 1)})));

  engine::Sprite* circle = SpriteUtil::GetSprite("splash/magiccircle.png");
  circle->set_position(x, 150 * sy);
  circle->set_scale(bs);
  AddChild(circle);
  engine::Sprite* light = SpriteUtil::GetSprite("splash/magiclight.png");
  light->set_position(x, 313 * sy);
  light->set_scale(bs);
  AddChild(light);

  gauge_ = engine::ProgressTimer::create(SpriteUtil::GetSprite("splash/magicfont.png"));
  gauge_->set_type(engine::ProgressTimer::Type::kRadial);
  gauge_->set_position(x, 150 * sy);
  gauge_->set_scale(bs);
  AddChild(gauge_, INT_MAX);

  percent_label_ = engine::LabelAtlas::create("0;", "font/all_number.png", 22, 22, '0');
  percent_label_->set_anchor_point(engine::Point(0.5f, 0.5f));
  percent_label_->set_position(x, 245 * sy);
  percent_label_->set_scale(1.2f * bs);
  AddChild(percent_label_, INT_MAX);

  const char* tip = resource::tip_arr[engine::Random::Below(static_cast<int>(resource::kTipCount))];
  engine::LabelTTF* tip_label = engine::LabelTTF::create(tip, "font/fzzzh.ttf", 20);
  tip_label->set_position(x, 52 * sy);
  tip_label->set_color(engine::Color3B(57, 118, 191));
  AddChild(tip_label);

  // Loading is started last because ShowGauge uses gauge_ and percent_label_ without a null check,
  // and both are set only by the code above.
  ScheduleOnce(&SplashLayer::StartLoading, 0);
}

void SplashLayer::StartLoading(float dt) {
  (void)dt;
  Schedule(&SplashLayer::LoadEffect);
}

void SplashLayer::LoadEffect(float dt) {
  (void)dt;
  // The call that finds the list used up adds a step too, so n effects move the gauge n + 1 times:
  // 39 effects would give 40 * 11 = 440 tenths, or 44 percent.
  gauge_tenths_ += kEffectStepTenths;
  if (effect_index_ < resource::kEffectCount) {
    MusicUtil::PreloadEffect(resource::effect_arr[effect_index_++]);
  } else {
    Unschedule(&SplashLayer::LoadEffect);
    Schedule(&SplashLayer::LoadTrack);
  }
  ShowGauge();
}

void SplashLayer::LoadTrack(float dt) {
  (void)dt;
  // Tracks also take one closing step: two tracks add 3 * 20 = 60 tenths, or 6 percent.
  gauge_tenths_ += kTrackStepTenths;
  if (track_index_ < resource::kBgMusicCount) {
    MusicUtil::PreloadBackgroundMusic(resource::bgmusic_arr[track_index_++]);
  } else {
    Unschedule(&SplashLayer::LoadTrack);
    Schedule(&SplashLayer::LoadFrameList);
  }
  ShowGauge();
}

void SplashLayer::LoadFrameList(float dt) {
  (void)dt;
  // Here a step is added only for a list that was loaded. The closing call sets the full value
  // instead, so the gauge ends at 100 percent whatever the number of lists.
  if (list_index_ < resource::kPlistCount) {
    engine::SpriteFrameCache::SharedInstance()->AddSpriteFramesWithFile(
        resource::plist_arr[list_index_++]);
    gauge_tenths_ += kListStepTenths;
    ShowGauge();
    return;
  }
  Unschedule(&SplashLayer::LoadFrameList);
  gauge_tenths_ = kFullTenths;
  ShowGauge();
  engine::Director::SharedInstance()->ReplaceScene(MainPage::scene());
}

void SplashLayer::ShowGauge() {
  // The gauge takes the fraction while the label drops it: 505 tenths give 50.5 and "50:". The
  // label is held at 100 should the steps add up to more. In ASCII ':' follows '9', so it picks
  // the atlas cell right after the digits.
  gauge_->set_percentage(static_cast<float>(gauge_tenths_) / 10);
  char text[16];
  std::snprintf(text, sizeof text, "%d:", std::min(gauge_tenths_, kFullTenths) / 10);
  percent_label_->set_string(text);
}
