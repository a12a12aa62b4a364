#pragma once

// The names under which screens and layers that hold no pointers to each other talk through the
// notification centre. The texts are part of the game's contract: observers and posters in
// different files must agree on them, so they are written once, here.
namespace notify {

constexpr const char kPause[] = "kPause";
constexpr const char kResume[] = "kResume";
constexpr const char kRestart[] = "kRestart";
constexpr const char kNextLevel[] = "kNextLevel";
constexpr const char kBacktoManiMenu[] = "kBacktoManiMenu";
constexpr const char kGameResult[] = "kGameResult";
constexpr const char kNoteTimeWhenPause[] = "kNoteTimeWhenPause";
constexpr const char kNoteTimeWhenResume[] = "kNoteTimeWhenResume";
constexpr const char kEnablePauseMneu[] = "kEnablePauseMneu";
constexpr const char kAddSecondGuideLayer[] = "AddSecondGuideLayer";
constexpr const char kDeleteSecondGuideLayer[] = "DeleteSecondGuideLayer";
constexpr const char kAddComboGuideLayer[] = "kAddComboGuideLayer";
constexpr const char kShake[] = "kShake";
constexpr const char kClickSection[] = "kClickSection";
constexpr const char kAddCoin[] = "kAddCoin";
constexpr const char kCoinPosition[] = "kCoinPosition";
constexpr const char kGetAvailableNode[] = "kGetAvailableNode";
constexpr const char kGetAvailableStar[] = "kGetAvailableStar";
constexpr const char kAIStartAttack[] = "kAIStartAttack";
constexpr const char kDiamondChangeName[] = "kDiamondChangeName";
constexpr const char kQueryPayResultName[] = "kQueryPayResultName";
constexpr const char kSetScoreMenu[] = "SetScoreMenu";
constexpr const char kSetControlButtonTouchable[] = "SetControlButtonTouchable";
constexpr const char kSetLevelMainLayerMenuEnabled[] = "SetLevelMainLayerMenuEnabled";
constexpr const char kSelectWitchChangeName[] = "SelectWitchChangeName";
constexpr const char kToDifficultySelectName[] = "ToDifficultySelectName";
constexpr const char kToMonsterInfoLayer[] = "ToMonsterInfoLayer";
constexpr const char kShowAwardDialogName[] = "ShowAwardDialogName";
constexpr const char kProcessAfterAwardName[] = "ProcessAfterAwardName";
// The results board's upgrade button: the battle scene opens the upgrade page for the witch
// posted as the object.
constexpr const char kShowUpgradePage[] = "kShowUpgradePage";

}  // namespace notify
