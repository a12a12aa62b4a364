/*
 * Checks the size and the wording of the award dialog made from an AwardInfo, and takes a picture
 * of it in the scene.
 */
#include "gamepage/cawarddialog.h"

#include <gtest/gtest.h>

#include "data/config.h"
#include "engine/scene/labelttf.h"
#include "widgetfixture.h"

namespace {

using widgettest::WidgetTest;

class CAwardDialogTest : public WidgetTest {};

TEST_F(CAwardDialogTest, TheRewardIsSpelledOut) {
  CAwardDialog* award = CAwardDialog::create(CAwardDialog::AwardInfo(30, 2, 1, 2));
  EXPECT_EQ(award->content_size(), engine::Size(450, 120));
  EXPECT_EQ(award->diamond_label()->string(), "30 diamonds reward");
  EXPECT_EQ(award->energy_label()->string(), "Energy reward 2");
  // The skill is stored from 0 and spelled out from 1, so the 2 passed in reads as skill 3.
  EXPECT_EQ(award->unlock_label()->string(),
            std::string("Unlock 3 skill of ") + config::GetWitchName(1) + " witch");
  // A witch the roster does not have leaves her name out.
  EXPECT_EQ(CAwardDialog::create(CAwardDialog::AwardInfo(0, 0, 9, 0))->unlock_label()->string(),
            "Unlock 1 skill of  witch");
  // Made without arguments, an AwardInfo has zero in these four fields.
  const CAwardDialog::AwardInfo none;
  EXPECT_EQ(none.diamonds + none.energy + none.witch + none.skill, 0);
}

TEST_F(CAwardDialogTest, Picture) {
  StartCapture();
  CAwardDialog* award = CAwardDialog::create(CAwardDialog::AwardInfo(30, 2, 1, 2));
  award->set_position(175, 180);
  scene_->AddChild(award);
  harness_->Step();
  SaveShot("award");
}

}  // namespace
