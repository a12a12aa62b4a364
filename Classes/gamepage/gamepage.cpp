// The battle scene: building it, the greeting, pause and resume, the two guides, the ways out.
#include "gamepage/gamepage.h"

#include <cstdlib>

#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "data/storedkeys.h"
#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/base/log.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/core/scheduler.h"
#include "engine/core/services.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/layercolor.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "gamepage/autoplayer.h"
#include "gamepage/battlereport.h"
#include "gamepage/pauselayer.h"
#include "gamepage/greetinglayer.h"
#include "gamepage/proplayer/animatelayer.h"
#include "gamepage/proplayer/aileaderlayer.h"
#include "gamepage/proplayer/ailayer.h"
#include "gamepage/proplayer/playerlayer.h"
#include "gamepage/proplayer/playerleadlayer.h"
#include "gamepage/proplayer/progresslayer.h"
#include "shell/notificationnames.h"
#include "shell/sceneflow.h"
#include "upgrade/upgradepage.h"
#include "util/jniutil/jniutil.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/timeutil.h"
#include "util/windowutil.h"
#include "witch/witch.h"
#include "witch/witchmanager.h"

namespace {

// Stacking order of the page's children, higher in front: the greeting (10017) covers the pause
// layer (10016), which covers a guide's buttons (10014) and the mask under them (10013).
constexpr int kBackgroundZ = -10000;
constexpr int kAIZ = 10000;
constexpr int kPlayerZ = 10001;
constexpr int kDecorationZ = 10002;
constexpr int kHintMenuZ = 10001;
constexpr int kAnimateZ = 10005;
constexpr int kPauseMenuZ = 10008;
// In the guided battle the pause button stays disabled, and its menu goes below the player's
// board.
constexpr int kFirstBattlePauseMenuZ = 10000;
constexpr int kGuideZ = 10013;
constexpr int kGuideButtonZ = 10014;
constexpr int kPauseLayerZ = 10016;
constexpr int kGreetingZ = 10017;
constexpr int kSecondBattleDiamonds = 20;
constexpr uint8_t kGuideMaskOpacity = 220;
constexpr float kGuideSlideSeconds = 0.4f;
constexpr float kButtonPressScale = 0.8f;

const char kHintGuideText[] =
    "Click \"rapid elimination\" to spent 20 diamonds to\nhelp you automatically eliminate!";
const char kComboGuideText[] = "Continuous elemination four times will\ngenerate Anger Attack";

// The second battle's present of diamonds is given once per process, even when the battle is
// restarted before its guide was closed.
bool second_present_given = false;

// Runs with a reset of the engine's services, after which the present can be given again.
void ForgetSecondPresent() {
  second_present_given = false;
}

// Both states use the same frame; the pressed one is drawn at 0.8, so the button seems to sink.
// `scale` is set on the item and applies on top of that.
engine::MenuItemSprite* PressItem(const std::string& frame, float scale,
                                  engine::MenuItem::Callback callback) {
  engine::Sprite* normal = SpriteUtil::GetSprite(frame);
  engine::Sprite* selected = SpriteUtil::GetSprite(frame);
  selected->set_scale(kButtonPressScale);
  auto* item = engine::MenuItemSprite::create(normal, selected, std::move(callback));
  item->set_scale(scale);
  return item;
}

}  // namespace

// When the page cannot be built, the scene comes back empty rather than null.
engine::Scene* GamePage::scene(const GameInfo& info) {
  engine::Scene* scene = engine::Scene::create();
  if (GamePage* page = create(info)) scene->AddChild(page);
  return scene;
}

GamePage* GamePage::create(const GameInfo& info) {
  GamePage* page = new GamePage();
  // A page that refuses to start is deleted here, since it has not been given to the autorelease
  // pool yet.
  if (!page->init(info)) {
    delete page;
    return nullptr;
  }
  page->Autorelease();
  return page;
}

GamePage::~GamePage() = default;

bool GamePage::init(const GameInfo& info) {
  if (!engine::Layer::init()) return false;
  engine::Services::AddResetHandler(&ForgetSecondPresent);
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float w = WindowUtil::width;
  const float h = WindowUtil::height;
  result_ = kRunning;
  info_ = info;

  engine::Sprite* background = engine::Sprite::create("game_bg.png");
  background->set_position(engine::Point(w / 2, h / 2));
  background->set_scale_x(sx);
  background->set_scale_y(sy);
  engine::Sprite* circle = SpriteUtil::GetSprite("mainpage/magic_circle.png");
  circle->set_position(engine::Point(400, 0));
  background->AddChild(circle);
  AddChild(background, kBackgroundZ);

  engine::Sprite* versus = SpriteUtil::GetSprite("gamepage/vs.png");
  versus->set_position(engine::Point(403.5f * sx, 455 * sy));
  versus->set_scale_x(sx);
  versus->set_scale_y(sy);
  AddChild(versus, kDecorationZ);

  auto* pause_item =
      PressItem("prop/pause.png", 1.0f, [this](engine::Ref*) { Pause(0); });
  pause_item->set_scale_x(sx);
  pause_item->set_scale_y(sy);
  pause_item->set_position(engine::Point(768 * sx, 29 * sy));
  pause_menu_ = engine::Menu::create({pause_item});
  pause_menu_->set_position(engine::Point(0, 0));
  AddChild(pause_menu_, datamanager::FirstGameManager::IsFirstStart() ? kFirstBattlePauseMenuZ
                                                                      : kPauseMenuZ);

  // Must come after the pause menu exists, because the guided battle disables it in there, and
  // before the greeting, which needs player_witch_.
  AddPlayerLayerAndAILayer();

  animate_layer_ = AnimateLayer::create();
  AddChild(animate_layer_, kAnimateZ);

  greeting_layer_ = GreetingLayer::create(
      GreetingLayer::GreetingInfo(player_witch_, info_.level, info_.level_type));
  AddChild(greeting_layer_, kGreetingZ);
  // The battle begins when this timer fires. Until then greeting_layer_ is set, and Pause and
  // AddSecondGuide turn back on seeing it.
  ScheduleOnce(&GamePage::RemoveGreetingLayer, kGreetingSeconds);

  set_keypad_enabled(true);
  util::jniutil::CppCallJavaMethod(8, "i", "0");
  const engine::Application* application = engine::Application::SharedApplication();
  if (application && application->developer_options().autoplay) {
    // The seed is drawn from the engine's generator, so a run seeded by the host gives the
    // autoplayer the same pauses again.
    AddChild(Autoplayer::create(this, static_cast<unsigned>(engine::Random::Next())));
  }

  BattleReport& report = BattleReport::Last();
  // Wipes the previous battle's figures before filling in the new ones. Levels are reported from
  // 1: info_.level 0 becomes 1.
  report = BattleReport();
  report.ran = true;
  report.level = info_.level + 1;
  report.difficulty = info_.level_type;
  report.witch = info_.witch;
  ScheduleUpdate();
  return true;
}

// Prepares both sides in a fixed order: the present, the random seed, the witches, the boards, and
// last the links between the boards, which need both to exist.
void GamePage::AddPlayerLayerAndAILayer() {
  // Twenty diamonds are the price the hint guide names, so a new player can follow it. The guided
  // battle is excluded even if the second-start flag is already set, and the present's flag goes
  // up before the coins are added.
  if (datamanager::FirstGameManager::IsSecondStart() &&
      !datamanager::FirstGameManager::IsFirstStart() && !second_present_given) {
    second_present_given = true;
    datamanager::CoinManager::AddCoinNum(kSecondBattleDiamonds);
  }
  // A run the host seeded for reproducibility keeps its seed.
  const engine::Application* application = engine::Application::SharedApplication();
  // Seeded before the witches and boards are made. The clock is cut to whole seconds, so two
  // battles built within one second start from the same seed.
  if (!application || !application->random_seeded_by_host()) {
    engine::Random::Seed(static_cast<long>(engine::Clock::NowSeconds()));
  }
  WitchManager* roster = WitchManager::SharedInstance();
  player_witch_ = roster->GetWitch(info_.witch);
  player_witch_->Reset();
  ai_witch_.Reset(roster->GetAIWitch(info_.witch, info_.level));
  ai_witch_->Release();  // the page holds the one reference

  AILayer::AILayerInfo ai_info;
  ai_info.level = info_.level;
  ai_info.level_type = info_.level_type;
  // Each side gets its own witch and the other's, so the two infos carry the same pair crossed
  // over.
  ai_info.witch = ai_witch_.get();
  ai_info.oppo_witch = player_witch_;
  // The page itself is passed as parent; the guides later reorder the player's hint menu as a
  // child of this page.
  ai_info.parent = this;
  // A new player's first battle is the guided one.
  const bool guided = datamanager::FirstGameManager::IsFirstStart();
  ai_layer_ = guided ? AILeaderLayer::create(ai_info) : AILayer::create(ai_info);

  PlayerLayer::PlayerLayerInfo player_info;
  player_info.level = info_.level;
  player_info.level_type = info_.level_type;
  player_info.witch = player_witch_;
  player_info.oppo_witch = ai_witch_.get();
  player_info.parent = this;
  player_layer_ = guided ? PlayerLeadLayer::create(player_info) : PlayerLayer::create(player_info);

  AddChild(ai_layer_, kAIZ);
  AddChild(player_layer_, kPlayerZ);
  ai_layer_->set_oppo_layer(player_layer_);
  player_layer_->set_oppo_layer(ai_layer_);
  // The hint waits for the end of the greeting.
  player_layer_->tip_menu()->set_enabled(false);
  // Stays off for the whole guided battle; RemoveGreetingLayer and SetMenusEnabled keep to the
  // same rule.
  if (datamanager::FirstGameManager::IsFirstStart()) pause_menu_->set_enabled(false);
}

// Runs at the first entry and again when a pushed scene is popped. The observers have to be added
// each time because OnExit removes them.
void GamePage::OnEnter() {
  engine::Layer::OnEnter();
  auto* center = engine::NotificationCenter::SharedInstance();
  center->AddObserver(this, &GamePage::AddSecondGuide, notify::kAddSecondGuideLayer);
  center->AddObserver(this, &GamePage::RemoveSecondGuide, notify::kDeleteSecondGuideLayer);
  center->AddObserver(this, &GamePage::AddComboGuide, notify::kAddComboGuideLayer);
  center->AddObserver(this, &GamePage::End, notify::kGameResult);
  center->AddObserver(this, &GamePage::Resume, notify::kResume);
  center->AddObserver(this, &GamePage::Restart, notify::kRestart);
  center->AddObserver(this, &GamePage::GoNextLevel, notify::kNextLevel);
  center->AddObserver(this, &GamePage::GoBack, notify::kBacktoManiMenu);
  center->AddObserver(this, &GamePage::Pause, notify::kPause);
  center->AddObserver(this, &GamePage::ShowUpgradePage, notify::kShowUpgradePage);
  // Coming back from a pushed scene (the upgrade page) the battle is where it was left.
  upgrade_page_pushed_ = false;
  // What follows is for the first entry. On a later one it would replay the opening sounds and
  // pause the boards again, with no greeting timer left to resume them.
  if (entered_) return;
  entered_ = true;
  util::jniutil::CppCallJavaMethod(6, "i", "4");
  MusicUtil::StopBackgroundMusic();
  MusicUtil::PlayEffectMusic("music/cm/ready.ogg");
  MusicUtil::PlayEffectMusic("music/" + std::to_string(info_.witch) + "/begin.ogg");
  // Both boards are held under the greeting until RemoveGreetingLayer resumes them.
  ai_layer_->Pause();
  player_layer_->Pause();
  pause_menu_->set_enabled(false);
}

void GamePage::OnExit() {
  MusicUtil::StopBackgroundMusic();
  // Without this the center would go on calling a page that has left the stage, and a return
  // through OnEnter would register the observers a second time.
  engine::NotificationCenter::SharedInstance()->RemoveAllObservers(this);
  engine::Layer::OnExit();
}

void GamePage::Update(float dt) {
  BattleReport& report = BattleReport::Last();
  // Counts the time from the end of the greeting to the result. The report is still refreshed
  // afterwards, so it also shows the final outcome and HP.
  if (timer_running_ && result_ == kRunning) battle_seconds_ += dt;
  report.battle_seconds = battle_seconds_;
  report.result = static_cast<int>(result_);
  // A side without a health bar is reported with 0 HP.
  report.player_hp = player_layer_->hp_progress() ? player_layer_->hp_progress()->hp() : 0;
  report.opponent_hp = ai_layer_->hp_progress() ? ai_layer_->hp_progress()->hp() : 0;
}

// Turns the prepared scene into a running battle: music, boards, buttons and the timer start here.
void GamePage::RemoveGreetingLayer(float) {
  MusicUtil::PlayBackgroundMusic("music/gamebgm.ogg", true);
  if (greeting_layer_) greeting_layer_->RemoveFromParent();
  // Has to be null before AddSecondGuide is called below, which does nothing while a greeting is
  // set.
  greeting_layer_ = nullptr;
  ai_layer_->Resume();
  player_layer_->Resume();
  const bool first = datamanager::FirstGameManager::IsFirstStart();
  if (!first) pause_menu_->set_enabled(true);
  if (!first) player_layer_->tip_menu()->set_enabled(true);
  TimeUtil::SharedInstance()->Start();
  timer_running_ = true;
  // Comes last because the guide disables the pause button and holds the boards, which the lines
  // above have just released.
  if (!first && datamanager::FirstGameManager::IsSecondStart()) AddSecondGuide(0);
}

void GamePage::KeyBackClicked() {
  // The back key does the same as the pause button, and like it has no effect in the guided
  // battle.
  if (!datamanager::FirstGameManager::IsFirstStart()) Pause(0);
}

void GamePage::Pause(uintptr_t) {
  // Several states already hold the boards or have ended the battle. Turning back here also keeps
  // a repeated press or notification from pausing the boards twice.
  if (greeting_layer_ || result_ != kRunning || guide_shown() ||
      (score_layer_ && score_layer_->visible()) || (pause_layer_ && pause_layer_->visible())) {
    return;
  }
  // Made at the first pause and from then on just hidden and shown.
  if (!pause_layer_) {
    pause_layer_ = PauseLayer::create();
    pause_layer_->set_visible(false);
    AddChild(pause_layer_, kPauseLayerZ);
  }
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  MusicUtil::PauseBackgroundMusic();
  // The scheduler belongs to the director, not to this page, so the stop outlives the scene. That
  // is why GoBack, GoNextLevel and Restart set the scale back to 1 before they leave.
  engine::Director::SharedInstance()->scheduler()->set_time_scale(0);
  pause_menu_->set_enabled(false);
  animate_layer_->Pause();
  ai_layer_->Pause();
  player_layer_->Pause();
  pause_layer_->set_visible(true);
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kNoteTimeWhenPause);
}

void GamePage::Resume(uintptr_t) {
  // A resume with no pause showing is ignored; otherwise it would release boards that the greeting
  // or a guide is holding.
  if (!pause_layer_ || !pause_layer_->visible()) return;
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  MusicUtil::ResumeBackgroundMusic();
  pause_layer_->set_visible(false);
  // Each board gets back the touchability it had: one paused mid-chain stays busy.
  ai_layer_->Resume();
  player_layer_->Resume();
  animate_layer_->Resume();
  pause_menu_->set_enabled(!datamanager::FirstGameManager::IsFirstStart());
  engine::Director::SharedInstance()->scheduler()->set_time_scale(1);
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kNoteTimeWhenResume);
}

// Takes the touches away from both boards. No earlier state is saved: ReleaseBoards asks each
// board afresh whether it is ready.
void GamePage::HoldBoards() {
  ai_layer_->set_touch_able(false);
  player_layer_->set_touch_able(false);
}

void GamePage::ReleaseBoards() {
  ai_layer_->set_touch_able(ai_layer_->IsReadyForTouch());
  player_layer_->set_touch_able(player_layer_->IsReadyForTouch());
}

void GamePage::SetMenusEnabled(bool enabled) {
  // The guided battle keeps pause and the hint off to its end, whatever guide closes.
  if (datamanager::FirstGameManager::IsFirstStart()) enabled = false;
  pause_menu_->set_enabled(enabled);
  player_layer_->tip_menu()->set_enabled(enabled);
}

// Explains the hint button in the second battle. A mask darkens the page, the text slides in from
// above, and the hint's own menu is raised over the mask as the thing to press. RemoveSecondGuide
// undoes all this when its notification arrives.
void GamePage::AddSecondGuide(uintptr_t) {
  if (guide_shown() || result_ != kRunning || greeting_layer_ ||
      (pause_layer_ && pause_layer_->visible())) {
    return;
  }
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;
  const float w = WindowUtil::width;
  const float h = WindowUtil::height;
  guide_mask_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, kGuideMaskOpacity));
  AddChild(guide_mask_, kGuideZ);
  auto* bar = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w, 80 * sy);
  // Starts just above the window. The slide of 80 * sy brings its lower edge to h - 80 * sy, where
  // the combo guide places its bar at once.
  bar->set_position(engine::Point(0, h));
  guide_bar_ = bar;
  AddChild(guide_bar_, kGuideZ);
  auto* label = engine::LabelTTF::create(kHintGuideText, "font/fzzzh.ttf", 22);
  label->set_scale(bs);
  label->set_position(engine::Point(w / 2, h + 40 * sy));
  guide_label_ = label;
  AddChild(guide_label_, kGuideZ);
  engine::Sprite* icon = SpriteUtil::GetSprite("ls/icon0.png");
  icon->set_scale(bs);
  // The content size does not include the scale, hence the factor bs. With both scales 1 and a
  // text 400 wide, the icon's centre is 200 + 53 = 253 left of the label's.
  icon->set_position(label->position() -
                     engine::Point(label->content_size().width * bs / 2 + 53 * sx, 0));
  guide_icon_ = icon;
  AddChild(guide_icon_, kGuideZ);
  for (engine::Node* node : {guide_bar_, guide_label_, guide_icon_}) {
    node->RunAction(engine::MoveBy::create(kGuideSlideSeconds, engine::Point(0, -80 * sy)));
  }
  pause_menu_->set_enabled(false);
  animate_layer_->Pause();
  HoldBoards();
  // Stops the page's own timers and actions, not those of the guide nodes. The time scale stays at
  // 1, unlike in AddComboGuide, because the slide started above still has to play.
  PauseSchedulerAndActions();
  ReorderChild(player_layer_->tip_menu(), kGuideButtonZ);
}

void GamePage::RemoveGuideNodes() {
  // The cast gives the list one element type, as the mask's pointer type differs from the others.
  // Both guides end here, and the null check is needed because the combo guide sets no
  // guide_icon_.
  for (engine::Node* node :
       {static_cast<engine::Node*>(guide_mask_), guide_bar_, guide_label_, guide_icon_}) {
    if (node) node->RemoveFromParent();
  }
  guide_mask_ = nullptr;
  guide_bar_ = nullptr;
  guide_label_ = nullptr;
  guide_icon_ = nullptr;
}

void GamePage::RemoveSecondGuide(uintptr_t) {
  // combo_guide_menu_ tells the two guides apart: while it is set, the open guide is the combo
  // one, which closes through its own buttons.
  if (!guide_shown() || combo_guide_menu_) return;
  engine::Director::SharedInstance()->scheduler()->set_time_scale(1);
  pause_menu_->set_enabled(true);
  animate_layer_->Resume();
  ReleaseBoards();
  ResumeSchedulerAndActions();
  RemoveGuideNodes();
  // Puts the hint menu back to its usual height now that there is no mask to rise above.
  ReorderChild(player_layer_->tip_menu(), kHintMenuZ);
  // Ends the second-start state, so later battles bring neither this guide nor the present.
  datamanager::FirstGameManager::SetIsSecondStart(false);
}

// Stops the battle to explain the combo attack and waits for a press on the arrow or the icon;
// both lead to RemoveComboGuide. Nothing slides here, so the nodes are put straight at their final
// places.
void GamePage::AddComboGuide(uintptr_t) {
  if (guide_shown() || result_ != kRunning || (pause_layer_ && pause_layer_->visible())) return;
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;
  const float w = WindowUtil::width;
  const float h = WindowUtil::height;
  auto* label = engine::LabelTTF::create(kComboGuideText, "font/fzzzh.ttf", 22);
  label->set_scale(bs);
  label->set_position(engine::Point(w / 2, h - 40 * sy));
  auto* arrow = PressItem("mainpage/firstanimate/arrow.png", 0.8f * bs,
                          [this](engine::Ref*) { RemoveComboGuide(0); });
  arrow->set_position(engine::Point(760 * sx, 440 * sy));
  // Here the icon is a second button and belongs to the menu, so it is removed together with it.
  auto* icon = PressItem("ls/icon0.png", bs, [this](engine::Ref*) { RemoveComboGuide(0); });
  icon->set_position(label->position() -
                     engine::Point(label->content_size().width * bs / 2 + 53 * sx, 0));
  // The arrow goes first: Autoplayer presses the first child of this menu.
  combo_guide_menu_ = engine::Menu::create({arrow, icon});
  combo_guide_menu_->set_position(engine::Point(0, 0));
  AddChild(combo_guide_menu_, kGuideButtonZ);
  guide_mask_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, kGuideMaskOpacity));
  AddChild(guide_mask_, kGuideZ);
  auto* bar = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w, 80 * sy);
  bar->set_position(engine::Point(0, h - 80 * sy));
  guide_bar_ = bar;
  AddChild(guide_bar_, kGuideZ);
  guide_label_ = label;
  AddChild(guide_label_, kGuideZ);
  // Nothing may move while the text is read. Autoplayer therefore measures its wait with the
  // director's total time.
  engine::Director::SharedInstance()->scheduler()->set_time_scale(0);
  SetMenusEnabled(false);
  animate_layer_->Pause();
  HoldBoards();
  PauseSchedulerAndActions();
}

void GamePage::RemoveComboGuide(uintptr_t) {
  // Both buttons call this. After the first press the pointer is null, so a second one cannot cast
  // the attack again.
  if (!combo_guide_menu_) return;
  combo_guide_menu_->set_enabled(false);
  combo_guide_menu_->RemoveFromParent();
  combo_guide_menu_ = nullptr;
  engine::Director::SharedInstance()->scheduler()->set_time_scale(1);
  SetMenusEnabled(true);
  animate_layer_->Resume();
  // The guide opened in the middle of a chain: that board stays busy until the chain ends.
  ReleaseBoards();
  ResumeSchedulerAndActions();
  RemoveGuideNodes();
  player_layer_->set_combo_enabled(false);
  // The attack the text announces follows at once. It comes after the clock, the boards and the
  // page's timers are running again, so that it can play out.
  player_layer_->CastAngerAttack();
  ReaderWriter::SaveBooleanToXML(datamanager::kIsComboGuideKey, false);
  // Written out now, so the guide counts as seen even if the program is closed before the battle
  // ends.
  ReaderWriter::Flush();
}

void GamePage::LeaveTo(engine::Scene* scene) {
  // The next scene uses the same scheduler and would stand still if the clock were left stopped.
  engine::Director::SharedInstance()->scheduler()->set_time_scale(1);
  engine::Director::SharedInstance()->ReplaceScene(scene);
}

void GamePage::GoBack(uintptr_t) {
  // The request arrives in a notification, often from a button of a layer this page owns, so the
  // scene is not replaced inside that call but on the scheduler's next turn. The clock is set
  // running first so that the timer can fire.
  engine::Director::SharedInstance()->scheduler()->set_time_scale(1);
  ScheduleOnce("leave", [](float) { sceneflow::ReturnToLevelMap(); }, 0);
}

void GamePage::ShowUpgradePage(uintptr_t object) {
  // Over the results board; popping the page comes back to it as it was. One page per press
  // storm: the push takes effect on the next frame.
  const int witch = static_cast<int>(object);
  // The notification's object is the witch index itself, not a pointer. An index outside the
  // playable witches is ignored.
  if (witch < 0 || witch >= WitchManager::kPlayableWitches || upgrade_page_pushed_) return;
  // OnEnter clears this once the upgrade page is popped.
  upgrade_page_pushed_ = true;
  MusicUtil::set_is_should_replay_music(false);
  engine::Director::SharedInstance()->PushScene(
      UpgradePage::scene(WitchManager::SharedInstance()->GetWitch(witch), UpgradePage::kFromBattle));
}

void GamePage::GoNextLevel(uintptr_t) {
  engine::Director::SharedInstance()->scheduler()->set_time_scale(1);
  ScheduleOnce("leave", [](float) {
    // The one difference from GoBack: the flag is set in the same step as the return, just before
    // the level map takes over.
    datamanager::CLevelData::m_bIsGoNextLevel = true;
    sceneflow::ReturnToLevelMap();
  }, 0);
}

// Starts a new page with the same witch, level and difficulty. The new page copies info_ in its
// init, while this one still exists.
void GamePage::Restart(uintptr_t) {
  player_layer_->RefreshCoinNum();
  engine::Director::SharedInstance()->scheduler()->set_time_scale(1);
  // The results board has spent the energy unit of the new battle when it asks for one.
  ScheduleOnce("leave", [this](float) { LeaveTo(GamePage::scene(info_)); }, 0);
}
