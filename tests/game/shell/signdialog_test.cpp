// The daily sign-in on the main menu: which day the streak reaches, and the reward paid once.
#include "shell/signdialog.h"

#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "engine/core/clock.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "engine/scene/sprite.h"
#include "shell/mainpage.h"
#include "shellfixture.h"

namespace shelltest {
namespace {

class SignDialogTest : public ShellTest {
 protected:
  // The main menu of a start at `now` with the stored history, up to the day's dialog.
  SignDialog* OpenOn(double now, const std::string& history) {
    Restart(true);
    engine::Clock::SetFixedTime(now);
    ReaderWriter::SaveStringToXML("kSignInKey", history);
    LaunchToMainMenu();
    harness_->StepSeconds(MainPage::kMenuDelay + 0.05);
    return dynamic_cast<SignDialog*>(harness_->FindByTag(MainPage::kSignDialogTag));
  }
  // The day button (tag 0 to 4) shows this picture.
  static bool Shows(SignDialog* dialog, int tag, const char* frame) {
    auto* item = static_cast<engine::MenuItemImage*>(dialog->menu()->GetChildByTag(tag));
    auto* picture = static_cast<engine::Sprite*>(item->normal_image());
    return picture->IsFrameDisplayed(
        engine::SpriteFrameCache::SharedInstance()->FindSpriteFrame(frame));
  }
};

// Local noon of a day of 2025 and 2024 (day of the year from 0), in the test's time zone.
double NoonOn(int year, int yearday) {
  struct tm date = {};
  date.tm_year = year - 1900;
  date.tm_mday = 1 + yearday;  // mktime carries the days into the months
  date.tm_hour = 12;
  date.tm_isdst = -1;
  return static_cast<double>(mktime(&date));
}

TEST_F(SignDialogTest, TheStreakDayPaysItsRewardOnce) {
  const struct {
    const char* why;
    double now;
    const char* history;
    int streak;
  } cases[] = {
      {"first start ever", NoonOn(2025, 100), "0_0|0_2|0_4|0_6|0_8", 1},
      {"second day", NoonOn(2025, 100), "0_0|0_2|0_4|0_6|2025_99", 2},
      {"over new year", NoonOn(2026, 0), "0_0|0_2|2025_362|2025_363|2025_364", 4},
      {"over a leap new year", NoonOn(2025, 0), "0_0|0_2|0_4|2024_364|2024_365", 3},
      {"sixth day in a row", NoonOn(2025, 105), "2025_100|2025_101|2025_102|2025_103|2025_104", 5},
      {"after a gap", NoonOn(2025, 105), "2025_99|2025_100|2025_101|2025_102|2025_103", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    SignDialog* dialog = OpenOn(c.now, c.history);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->sign_index(), c.streak);
    for (int tag = 0; tag < 5; ++tag) {
      const int day = tag + 1;
      const char* expected = day < c.streak        ? "sign/getted.png"
                             : day == c.streak     ? "sign/get.png"
                             : day == c.streak + 1 ? "sign/tomorrow.png"
                                                   : "sign/unget.png";
      EXPECT_TRUE(Shows(dialog, tag, expected)) << "day " << day;
    }
    harness_->StepSeconds(0.5);  // the panel has come down
    ASSERT_TRUE(dialog->menu()->enabled());
    EXPECT_EQ(dialog->opacity(), 127);  // the menu beneath is dimmed
    const int before = datamanager::CoinManager::GetCoinNum();
    // A day that is not the streak's pays nothing; the streak's day pays once, however often
    // it is pressed while the dialog leaves.
    TapNode(dialog->menu()->GetChildByTag(c.streak % 5));
    EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), before);
    for (int i = 0; i < 3; ++i) {
      TapNode(dialog->menu()->GetChildByTag(c.streak - 1));
      harness_->StepSeconds(0.5);
    }
    EXPECT_EQ(datamanager::CoinManager::GetCoinNum(), before + 100 * c.streak);
    harness_->StepSeconds(1);
    EXPECT_EQ(harness_->FindByTag(MainPage::kSignDialogTag), nullptr);
  }
}

}  // namespace
}  // namespace shelltest
