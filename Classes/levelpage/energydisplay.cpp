/*
 * Makes the digit counters and the countdown pill used wherever energy is shown. The parent node
 * owns the pill and its label; TimeDisplay keeps plain pointers to them, so it must come from Add
 * and must not be used after the parent has let them go.
 */
#include "levelpage/energydisplay.h"

#include "data/leveldata.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/sprite.h"
#include "util/spriteutil.h"
#include "util/timeutil.h"

namespace energydisplay {

// Glyphs are picked by their distance from '0' in 22 by 22 cells, so the text should hold digits.
// "12" comes out 2 * 22 * 0.8 = 35.2 wide.
engine::LabelAtlas* Counter(const std::string& text) {
  engine::LabelAtlas* label = engine::LabelAtlas::create(text, "font/all_number.png", 22, 22, '0');
  label->set_anchor_point(engine::Point(0.5f, 0.5f));
  label->set_scale_x(0.8f);
  return label;
}

TimeDisplay TimeDisplay::Add(engine::Node* parent, const engine::Point& energy_counter) {
  TimeDisplay display;
  display.background = SpriteUtil::GetSprite("ls/timebg.png");
  display.background->set_position(energy_counter + engine::Point(0, -38));
  parent->AddChild(display.background, 1);
  display.label = engine::LabelTTF::create("", "Arial", 20);
  display.label->set_position(display.background->position());
  parent->AddChild(display.label, 2);
  display.Hide();
  return display;
}

// Writes the time as it stands at the call and starts no timer; the caller has to call again for
// the display to count down.
void TimeDisplay::Show() const {
  label->set_string(
      TimeUtil::ConvertToStrFromSecond(datamanager::CLevelData::m_nRemainingTime));
  background->set_visible(true);
  label->set_visible(true);
}

void TimeDisplay::Hide() const {
  background->set_visible(false);
  label->set_visible(false);
}

bool TimeDisplay::visible() const {
  return background->visible();
}

}  // namespace energydisplay
