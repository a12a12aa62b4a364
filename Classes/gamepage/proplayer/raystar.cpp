/*
 * Plays a short burst of coloured sparks around a point. The sprites and their actions are built
 * once in init, and RunAnimation puts them back to their starting state and runs the same actions
 * again, so one node serves many bursts. The sparks and the node hide themselves after kSeconds.
 */
#include "gamepage/proplayer/raystar.h"

#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/resource/spriteframecache.h"
#include "gamepage/proplayer/prop.h"

namespace {

// The rotation is the angle at launch and the spin is added during the flight: the first spark
// goes from 30 to 30 - 600 = -570.
struct Spark {
  engine::Point start;
  engine::BezierConfig curve;  // control 1, control 2, end; relative to the start
  float rotation;
  float spin;
};

const Spark kSparkPaths[RayStar::kSparks] = {
    {{0, -17}, {{1, 27}, {18, 40}, {65, 35}}, 30, -600},
    {{6, -1}, {{-23, 24}, {-50, 7}, {-70, -21}}, 0, 600},
    {{-10, 14}, {{38, -2}, {40, -35}, {35, -64}}, 45, -600},
    {{8, 7}, {{-7, 40}, {-44, 28}, {-66, 17}}, 45, 360},
    {{-1, -19}, {{-24, 39}, {19, 55}, {37, 60}}, 50, -360},
};

// The sparks' colours for kinds 0 to 6 (5 is never a prop: white; a key sparkles like a knife).
const engine::Color3B kSparkColors[7][RayStar::kSparks] = {
    {{255, 153, 255}, {255, 255, 0}, {255, 0, 0}, {255, 0, 255}, {255, 102, 0}},
    {{49, 185, 139}, {51, 255, 255}, {176, 126, 30}, {255, 0, 0}, {255, 51, 153}},
    {{255, 204, 153}, {51, 255, 255}, {102, 51, 255}, {102, 255, 255}, {102, 153, 255}},
    {{255, 255, 255}, {102, 255, 0}, {255, 102, 0}, {255, 255, 0}, {255, 255, 255}},
    {{255, 204, 153}, {102, 255, 0}, {204, 204, 204}, {221, 104, 33}, {255, 255, 255}},
    {engine::kColorWhite, engine::kColorWhite, engine::kColorWhite, engine::kColorWhite,
     engine::kColorWhite},
    {{255, 255, 255}, {102, 255, 0}, {255, 102, 0}, {255, 255, 0}, {255, 255, 255}},
};

}  // namespace

RayStar* RayStar::create() {
  return engine::InitAndAutorelease(new RayStar());
}

bool RayStar::init() {
  if (!InitWithSpriteFrame(
          engine::SpriteFrameCache::SharedInstance()->SpriteFrameByName("nothing.png"))) {
    return false;
  }
  for (int i = 0; i < kSparks; ++i) {
    sparks_[i] =
        engine::Sprite::CreateWithSpriteFrameName(i < 3 ? "anim/empty.png" : "anim/solid.png");
    sparks_[i]->set_visible(false);
    AddChild(sparks_[i]);
    const Spark& path = kSparkPaths[i];
    spark_flights_[i].Reset(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(kSeconds, 0.1f),
                                engine::RotateBy::create(kSeconds, path.spin),
                                engine::BezierBy::create(kSeconds, path.curve)}),
         engine::Hide::create()}));
  }
  hide_after_flight_.Reset(
      engine::Sequence::create({engine::DelayTime::create(kSeconds), engine::Hide::create()}));
  return true;
}

void RayStar::RunAnimation(const engine::Point& centre, int kind) {
  // An unknown kind takes the white row, which also keeps the colour index inside the table.
  if (kind < 0 || kind > kKey) kind = 5;
  set_position(centre);
  set_visible(true);
  // A hide still pending from an earlier burst would otherwise cut this one short.
  StopAllActions();
  const engine::Point middle(content_size().width / 2, content_size().height / 2);
  for (int i = 0; i < kSparks; ++i) {
    engine::Sprite* spark = sparks_[i];
    const Spark& path = kSparkPaths[i];
    spark->set_visible(true);
    spark->StopAllActions();
    // The last flight may have left the spark shrunk to 0.1. The turn and the curve are relative,
    // so rotation and position must also be set again before the flight runs.
    spark->set_scale(1.0f);
    // The first spark starts at middle + (0, -17) and, as its curve ends at (65, 35) from there,
    // finishes at middle + (65, 18).
    spark->set_position(middle + path.start);
    spark->set_rotation(path.rotation);
    spark->set_color(kSparkColors[kind][i]);
    spark->RunAction(spark_flights_[i].get());
  }
  RunAction(hide_after_flight_.get());
}
