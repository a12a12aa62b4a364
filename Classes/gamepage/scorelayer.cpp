/*
 * Lays out the whole results screen once, in init, from the score it is handed, then reacts to
 * button presses and to two notifications. The buttons mostly post notifications and leave the
 * change of page to the listener; Next may also replace the scene itself, and Restart may put a
 * selection layer beside this one. Both menus go off while that layer is up and come on again by
 * notification. The observers are held only between OnEnter and OnExit.
 */
#include "gamepage/scorelayer.h"

#include "data/coinmanager.h"
#include "data/config.h"
#include "data/datamanager.h"
#include "data/firstgamemanager.h"
#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/base/random.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/layercolor.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/sprite.h"
#include "levelpage/selectlayer.h"
#include "shell/cendanimate.h"
#include "shell/notificationnames.h"
#include "util/animateutil.h"
#include "util/encodeutil.h"
#include "util/jniutil/analysisutil.h"
#include "util/menuutil.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/stringutil.h"
#include "util/windowutil.h"
#include "witch/witchmanager.h"

namespace {

// Higher than kZOrder, 10010, because the selection layer becomes a sibling of this one under the
// same parent.
constexpr int kSelectLayerZ = 10018;

using datamanager::FirstGameManager;

const engine::Color4B kShade(0, 3, 44, 187);
constexpr const char kFont[] = "font/fzzzh.ttf";
constexpr float kPressedScale = 0.8f;
// The buttons along the board's lower edge, in the board's units.
const engine::Point kBackPos(131, 9);
// The three places lie 137 units apart, so a lone back button moved here stands centred between
// the two others.
const engine::Point kMiddlePos(268, 9);
const engine::Point kNextPos(405, 9);
// Where the stars of a win or the bats of a loss twinkle, in design units.
const engine::Point kSparkles[] = {
    engine::Point(415, 450), engine::Point(400, 430), engine::Point(465, 455),
    engine::Point(496, 450), engine::Point(527, 387), engine::Point(540, 420),
    engine::Point(478, 412), engine::Point(490, 380), engine::Point(426, 387),
    engine::Point(412, 408), engine::Point(537, 405), engine::Point(535, 450)};
// Usage notes of the upgrade button after a win and after a loss.
constexpr int kUpgradeNoteWon = 16;
constexpr int kUpgradeNoteLost = 17;

// AddWitchAndTip picks an index below kTipCount, so the list must fill the array: a missing entry
// would leave a null pointer at the end.
const char* const kTips[ScoreLayer::kTipCount] = {
    "Get more diamonds to\nincrease the attack\npower.",
    "Fatally attack the\nopponent.",
    "Don't forget to\nupgrade after each\ngame.",
    "Remember to upgrade\nyour skills after\neach game.",
    "Increase the attack\npower by rapidly\ndefeating the\nopponents.",
    "Sufficient number of\nstars are required\nfor a crossing of\ncharaters.",
    "Reach the chest level\nto unlock new skills.",
    "If you change a\ncharater you can also\nchange the special\nmood.",
    "More difficult levels\nwill reward you with\nmore diamonds!",
    "Earn stars through\nmastering different\nlevel difficulties!",
    "Try to match items\nin a row to launch\nfrenzy mode.",
    "The frenzy will break\nall opponents sword\nattacks.",
    "Quick matches can\nhelp you to win in\nclose matches.",
    "Don't find a match?\nTry quick matches\nbutton.",
    "Each game will use\na drop of energy\npotion.",
    "Every ten minutes a\ndrop of energy potion\nwill be restored.",
    "Get ready to confront\nthe powerful vampires"};

// The atlas is cut into 22 by 22 cells counted from '0', so values are expected to be zero or
// more: a minus sign comes before '0' in ASCII.
engine::LabelAtlas* Digits(int value) {
  return engine::LabelAtlas::create(std::to_string(value), "font/all_number.png", 22, 22, '0');
}

// The position is in the parent's own coordinates: picture units for children of the board,
// already scaled screen units for children of the layer.
engine::Sprite* AddPicture(engine::Node* parent, const std::string& name, const engine::Point& at,
                           int z = 0) {
  engine::Sprite* picture = SpriteUtil::GetSprite(name);
  picture->set_position(at);
  parent->AddChild(picture, z);
  return picture;
}

}  // namespace

ScoreLayer* ScoreLayer::create(const Score& score) {
  return engine::InitAndAutorelease(new ScoreLayer(), score);
}

// The score must be stored before the Add steps run, since won() reads it: with the default result
// of 0 a lost battle would be laid out as a win.
bool ScoreLayer::init(const Score& score) {
  if (!ModalDialog::init(kShade)) return false;
  score_ = score;
  AddBoard();
  AddBoardMenu();
  AddResultAnimation();
  AddDiamonds();
  AddUpgradeMenu();
  AddWitchAndTip();
  if (FirstGameManager::IsFirstStart()) AddFirstBattleGuide();
  return true;
}

// Must run before AddBoardMenu, which hangs its menu on board_. The board itself carries the
// screen's scale, so its children are placed in the picture's own units and scale along with it.
void ScoreLayer::AddBoard() {
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  board_ = SpriteUtil::GetSprite("scorepage/board.png");
  board_->set_scale(sx, sy);
  board_->set_position(WindowUtil::width / 2 + 70 * sx, WindowUtil::height / 2 + 10 * sy);
  AddChild(board_);

  AddPicture(board_, "scorepage/lock.png", engine::Point(248, 286))
      ->set_anchor_point(engine::Point(0.5f, 0));
  AddPicture(board_, won() ? "scorepage/win.png" : "scorepage/lose.png", engine::Point(248, 306));
  // The ribbon shows behind the board picture.
  engine::Sprite* ribbon =
      AddPicture(board_, won() ? "scorepage/win_bg.png" : "scorepage/lose_bg.png",
                 engine::Point(248, 295), -1);
  // Anchored at its top edge, the ribbon hangs down from y 295 whatever its height.
  ribbon->set_anchor_point(engine::Point(0.5f, 1));
  ribbon->set_scale_x(1.07f);

  struct Row {
    float y;
    const char* icon;
    const char* caption;
    int number;
  };
  // The numbers are read once, while the board is built: a later change of the stored energy does
  // not reach its row, unlike the diamond total, which RefreshCoinNum rewrites.
  const Row rows[] = {
      {215, "scorepage/energy.png", "Remaining Energy", datamanager::GetEnergyNum()},
      {143, "scorepage/hurt.png", "Max Damage", score_.max_damage},
      {72, "scorepage/gold.png", "More Diamonds", score_.diamonds}};
  for (const Row& row : rows) {
    AddPicture(board_, row.icon, engine::Point(100, row.y));
    engine::LabelTTF* caption = engine::LabelTTF::create(row.caption, kFont, 23);
    caption->set_anchor_point(engine::Point(0, 0.5f));
    caption->set_position(137, row.y);
    board_->AddChild(caption);
    engine::LabelAtlas* number = Digits(row.number);
    // Anchored on the right, numbers of any length end at x 460.
    number->set_anchor_point(engine::Point(1, 0.5f));
    // Brings the 22-unit digits to 24 units, since 24 / 22 is 1.0909091.
    number->set_scale(1.0909091f);
    number->set_position(460, row.y);
    board_->AddChild(number);
  }
}

void ScoreLayer::AddBoardMenu() {
  back_item_ = MenuUtil::GetItem("scorepage/back.png", "scorepage/back_b.png", kPressedScale,
                                 [this](engine::Ref* sender) { Back(sender); });
  back_item_->set_position(kBackPos);
  restart_item_ =
      MenuUtil::GetItem("scorepage/restart.png", "scorepage/restart_b.png", kPressedScale,
                        [this](engine::Ref* sender) { Restart(sender); });
  restart_item_->set_position(kMiddlePos);
  next_item_ = MenuUtil::GetItem("scorepage/next.png", "scorepage/next_b.png", kPressedScale,
                                 [this](engine::Ref* sender) { Next(sender); });
  next_item_->set_position(kNextPos);

  next_item_->set_visible(won());
  // Restart is hidden only when a witch's level was won; a lost witch's level and any other level
  // can be played again.
  restart_item_->set_visible(!(won() && config::isInWitchAi(score_.level)));
  // Next saves this flag when it opens the closing story. Until then a win on level index 49 keeps
  // its next button, which leads there.
  if (score_.level == kLastLevel && datamanager::GetIsShowEndAnim()) {
    // The story is over: no next level, and after the win only the way back, in the middle.
    next_item_->set_visible(false);
    if (won()) {
      back_item_->set_position(kMiddlePos);
      restart_item_->set_visible(false);
    }
  }
  board_menu_ = engine::Menu::create({back_item_, restart_item_, next_item_});
  board_menu_->set_position(engine::Point());
  // On the first start the board's buttons stay off while the upgrade button, in a menu of its
  // own, still works. EnableMenus lifts this later.
  board_menu_->set_enabled(!FirstGameManager::IsFirstStart());
  board_->AddChild(board_menu_);
  menus_.push_back(board_menu_);
}

void ScoreLayer::AddResultAnimation() {
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;
  const float w = WindowUtil::width / 2;
  const float h = WindowUtil::height / 2;
  engine::Sprite* glow = won() ? AddPicture(this, "scorepage/win_animation.png",
                                            engine::Point(w + 72 * sx, h + 197 * sy))
                               : AddPicture(this, "scorepage/lose_animation.png",
                                            engine::Point(w + 70 * sx, h + 180 * sy));
  glow->set_scale(bs);
  glow->RunAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::FadeIn::create(0.4f), engine::FadeOut::create(0.4f)})));

  // Stars twinkle after a win, bats flutter after a loss.
  const char* const prefix = won() ? "scorepage/star/star000" : "scorepage/bat/bat000";
  // With eight frames a star's animation lasts about 0.53 seconds and a bat's about 0.27.
  const float frame_seconds = won() ? 0.0666667f : 0.0333333f;
  for (const engine::Point& at : kSparkles) {
    engine::Sprite* sparkle =
        AddPicture(this, std::string(prefix) + "0.png", engine::Point(at.x * sx, at.y * sy));
    // The random part gives 0.5, 0.75 or 1 times the button scale.
    sparkle->set_scale((engine::Random::Below(3) + 2) * 0.25f * bs);
    sparkle->set_flip_x(engine::Random::Below(2) == 1);
    // The wait belongs to every round and not just the first, so stars with different waits drift
    // out of step; bats get 0 and keep time together.
    const float wait = won() ? engine::Random::Below(3) * 0.1f : 0;
    // Show undoes the Hide that ended the round before; without it only the first round would be
    // seen.
    sparkle->RunAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::Show::create(), engine::DelayTime::create(wait),
         engine::Animate::create(AnimateUtil::GetAnimation(prefix, 8, frame_seconds, 0)),
         engine::Hide::create()})));
  }
}

// Creates coin_label_, which OnEnter refreshes without a null check, so this step must be done
// before the layer enters the stage.
void ScoreLayer::AddDiamonds() {
  const float bs = WindowUtil::button_scale;
  engine::Sprite* plate = AddPicture(
      this, "ls/coinbg.png", engine::Point(430 * WindowUtil::scale_x, 32 * WindowUtil::scale_y));
  plate->set_scale(bs);
  coin_label_ = Digits(datamanager::CoinManager::GetCoinNum());
  coin_label_->set_anchor_point(engine::Point(0.5f, 0.5f));
  coin_label_->set_scale(bs);
  coin_label_->set_position(plate->position() + engine::Point(3 * WindowUtil::scale_x, 0));
  AddChild(coin_label_);
}

void ScoreLayer::AddUpgradeMenu() {
  upgrade_item_ =
      MenuUtil::GetItem("scorepage/upgrade.png", "scorepage/upgrade_b.png", kPressedScale,
                        [this](engine::Ref* sender) { Upgrade(sender); });
  upgrade_item_->set_position(650 * WindowUtil::scale_x, 30 * WindowUtil::scale_y);
  upgrade_item_->set_scale(WindowUtil::button_scale);
  upgrade_menu_ = engine::Menu::create({upgrade_item_});
  upgrade_menu_->set_position(engine::Point());
  // Order 2 keeps the upgrade button above the dark cover that AddFirstBattleGuide lays at order 1
  // over the rest of the page.
  AddChild(upgrade_menu_, 2);
  menus_.push_back(upgrade_menu_);
}

void ScoreLayer::AddWitchAndTip() {
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;
  // The battle's witch index picks the picture: witch 2 after a win shows
  // allwitch/witch_2_laugh.png.
  engine::Sprite* witch =
      won() ? AddPicture(this, util::Format("allwitch/witch_%d_laugh.png", score_.witch),
                         engine::Point(170 * sx, 240 * sy))
            : AddPicture(this, util::Format("allwitch/witch_%d_cry.png", score_.witch),
                         engine::Point(180 * sx, 250 * sy));
  witch->set_scale(bs);
  AddPicture(this, "scorepage/tipsbg.png", engine::Point(130 * sx, 80 * sy))->set_scale(bs);
  engine::LabelTTF* tip =
      engine::LabelTTF::create(kTips[engine::Random::Below(kTipCount)], kFont, 16, engine::Size(),
                               engine::TextAlignment::kLeft);
  tip->set_color(engine::Color3B(51, 46, 77));
  tip->set_position(130 * sx, 75 * sy);
  tip->set_scale(bs);
  AddChild(tip);
}

void ScoreLayer::AddFirstBattleGuide() {
  const float w = WindowUtil::width;
  const float h = WindowUtil::height;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;
  const engine::Point slide(0, -80 * sy);
  AddChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 205), w, h), 1);

  engine::LayerColor* bar = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w, 80 * sy);
  // The bar starts just above the screen and slides down by its own height. With a height of 480
  // and a scale of 1 it goes from 480 to 400, and the text's centre from 520 to 440, the middle of
  // the bar.
  bar->set_position(0, h);
  AddChild(bar, 2);
  engine::LabelTTF* text = engine::LabelTTF::create(
      "Congratulations! You can use diamonds to update skills!", kFont, 22);
  text->set_scale(bs);
  text->set_position(w / 2, h + 40 * sy);
  AddChild(text, 2);
  // The text's content size does not include its scale, so half the width is multiplied by bs
  // before the gap of 53 units is added. The text must therefore have its scale and position
  // first.
  engine::Sprite* icon = AddPicture(
      this, "ls/icon0.png",
      text->position() -
          engine::Point(text->content_size().width * bs / 2 + 53 * WindowUtil::scale_x, 0),
      2);
  icon->set_scale(bs);
  for (engine::Node* node : {static_cast<engine::Node*>(bar), static_cast<engine::Node*>(text),
                             static_cast<engine::Node*>(icon)}) {
    // Each node gets a move of its own, all of the same length and time, so the three travel as
    // one banner.
    node->RunAction(engine::MoveBy::create(0.4f, slide));
  }
}

void ScoreLayer::OnEnter() {
  ModalDialog::OnEnter();
  if (!greeted_) {
    greeted_ = true;
    MusicUtil::PlayEffectMusic(won() ? "music/cm/win.ogg" : "music/cm/lose.ogg");
    MusicUtil::PlayEffectMusic(
        util::Format("music/%d/%s", score_.witch, won() ? "win.ogg" : "lose.ogg"));
  }
  engine::NotificationCenter* centre = engine::NotificationCenter::SharedInstance();
  centre->AddObserver(this, &ScoreLayer::EnableMenus, notify::kSetScoreMenu);
  centre->AddObserver(this, &ScoreLayer::RefreshCoinNum, notify::kDiamondChangeName);
  // The total may have changed while the layer was off the stage and heard no notifications, so
  // the label is brought up to date at once.
  RefreshCoinNum(0);
}

// Takes back both registrations made in OnEnter, so that they are not doubled when the layer
// enters again.
void ScoreLayer::OnExit() {
  engine::NotificationCenter* centre = engine::NotificationCenter::SharedInstance();
  centre->RemoveObserver(this, notify::kSetScoreMenu);
  centre->RemoveObserver(this, notify::kDiamondChangeName);
  ModalDialog::OnExit();
}

// Undoes the switching off done in Restart and also the first-start lock set in AddBoardMenu.
void ScoreLayer::EnableMenus(uintptr_t object) {
  (void)object;
  board_menu_->set_enabled(true);
  upgrade_menu_->set_enabled(true);
}

void ScoreLayer::RefreshCoinNum(uintptr_t object) {
  (void)object;
  coin_label_->set_string(std::to_string(datamanager::CoinManager::GetCoinNum()));
}

void ScoreLayer::Back(engine::Ref* sender) {
  (void)sender;
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kBacktoManiMenu);
}

void ScoreLayer::Next(engine::Ref* sender) {
  (void)sender;
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  if (score_.level == kLastLevel && !datamanager::GetIsShowEndAnim()) {
    // Saved before the scene is replaced, so a board built later for this level hides its next
    // button.
    datamanager::SaveIsShowEndAnim();
    engine::Director::SharedInstance()->ReplaceScene(CEndAnimate::scene());
    return;
  }
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kNextLevel);
}

// Energy is spent in different places. For a witch's level the unit goes here, just before the
// restart is posted; for a monster's level it is left to the selection screen, and this method
// only requires that one is there.
void ScoreLayer::Restart(engine::Ref* sender) {
  (void)sender;
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  // The units the clock has earned meanwhile count first.
  datamanager::CreditEnergy();
  if (datamanager::GetEnergyNum() <= 0) return;
  if (config::isInWitchAi(score_.level)) {
    datamanager::SpendEnergyUnit();
    engine::NotificationCenter::SharedInstance()->PostNotification(notify::kRestart);
    return;
  }
  // A monster's level is chosen again on the difficulty screen, which spends the unit; the
  // board's buttons wait until it closes.
  SelectLayer* select = SelectLayer::create(SelectLayer::SelectingInfo(
      WitchManager::SharedInstance()->GetWitch(datamanager::GetCurrentSelectWitch()), score_.level,
      datamanager::GetLevelStars(score_.level), false));
  // Checked before the menus are switched off: otherwise both would stay off with no selection
  // screen open over them.
  if (!select || !parent()) return;
  select->set_scale(WindowUtil::scale_x, WindowUtil::scale_y);
  // Scaling from the lower left corner keeps the layer's origin in place.
  select->set_anchor_point(engine::Point(0, 0));
  parent()->AddChild(select, kSelectLayerZ);
  board_menu_->set_enabled(false);
  upgrade_menu_->set_enabled(false);
}

void ScoreLayer::Upgrade(engine::Ref* sender) {
  (void)sender;
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  // Witch and level are stored from 0 but noted from 1, so witch 0 on level 9 is noted as 1 and
  // 10. The text is the same for both results; the id, 16 or 17, tells a win from a loss.
  util::analysisutil::AnalysisUtil::Note(
      won() ? kUpgradeNoteWon : kUpgradeNoteLost,
      EncodeUtil::ConvertInfoStr("胜利页升级，女巫X第X关", {score_.witch + 1, score_.level + 1}));
  // The battle scene opens the upgrade page for the battle's witch over the board.
  engine::NotificationCenter::SharedInstance()->PostNotification(
      notify::kShowUpgradePage, static_cast<uintptr_t>(score_.witch));
}
