// The shipped balance against the model of assets/config/README.md: each side's damage, healing
// and skills per minute from the move rates, the first witch upgraded evenly with the diamonds of
// the earlier levels at difficulty 0.
#include <gtest/gtest.h>

#include "data/config.h"
#include "data/configencoding.h"
#include "engine/core/services.h"
#include "tests/support/files.h"

namespace {

constexpr double kPlayerMoves = 20;  // per minute
constexpr double kPerKindPerMove = 0.8;
constexpr double kSection = 1200;  // magic points of one skill
constexpr double kNever = 1e9;

struct Estimate {
  double win_minutes;   // the opponent's HP is gone
  double lose_minutes;  // the player's HP is gone
};

Estimate Battle(int index, int level) {
  auto plain = [index](int column) { return config::GetPlainAIValue(index, column); };
  const double knife = config::GetPassiveForceValue(0, 0, level);
  const double magic = config::GetPassiveForceValue(0, 1, level);
  const double bottle = config::GetPassiveForceValue(0, 2, level);
  const double hp = config::GetPassiveForceValue(0, 3, level);
  const double crit = config::GetCritCost(0, level) / 100.0;
  const double dodge = config::GetHideCost(0, level) / 100.0;
  const double skill = config::GetActiveForceValue(0, 2, 0);
  const double opponent_moves = 600.0 / plain(5);

  double dealt = kPerKindPerMove * kPlayerMoves * knife * (1 + crit) +
                 kPerKindPerMove * kPlayerMoves * magic / kSection * skill;
  double healed = kPerKindPerMove * opponent_moves * plain(3);
  double taken = kPerKindPerMove * opponent_moves * plain(1) * (1 - dodge);
  double restored = kPerKindPerMove * kPlayerMoves * bottle;
  return {dealt > healed ? plain(4) / (dealt - healed) : kNever,
          taken > restored ? hp / (taken - restored) : kNever};
}

class BalanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string file = testsupport::ReadFile(COVEN_RESOURCES_DIR "/game_config_.xml");
    ASSERT_TRUE(config::LoadConfigFile(file.data(), file.size(), config::kConfigKey));
  }
  void TearDown() override { engine::Services::ResetAll(); }
};

TEST_F(BalanceTest, EveryPlainLevelIsWinnableWithTheDiamondsOfTheLevelsBefore) {
  int diamonds = 0;
  int previous_hp = 0, previous_force = 0, previous_delta = 1000;
  for (int index = 0; index < config::kLevelNum; ++index) {
    SCOPED_TRACE(testing::Message() << "level " << index + 1 << ", " << diamonds << " diamonds");
    if (config::isInBox(index)) diamonds += config::GetBoxValue(index, 1);
    if (config::isInWitchAi(index)) diamonds += config::GetWitchAIValue(index, 9);
    if (!config::IsInPlainAI(index)) continue;

    // Passives raised together as far as the diamonds go.
    int level = 0;
    for (int spent = 0; level < 7; ++level) {
      int next = 0;
      for (int i = 0; i < 4; ++i) next += config::GetPassiveUpgradeCost(0, i, level);
      if (spent + next > diamonds) break;
      spent += next;
    }
    Estimate upgraded = Battle(index, level);
    EXPECT_GE(upgraded.win_minutes, 0.5);
    EXPECT_LE(upgraded.win_minutes, 3.0);
    EXPECT_GT(upgraded.lose_minutes, 1.5 * upgraded.win_minutes);

    // Harder step by step.
    EXPECT_GE(config::GetPlainAIValue(index, 4), previous_hp);
    EXPECT_GE(config::GetPlainAIValue(index, 1), previous_force);
    EXPECT_LE(config::GetPlainAIValue(index, 5), previous_delta);
    previous_hp = config::GetPlainAIValue(index, 4);
    previous_force = config::GetPlainAIValue(index, 1);
    previous_delta = config::GetPlainAIValue(index, 5);
    // About 10 diamonds from diamond props and the row's reward.
    diamonds += 10 + config::GetPlainAIValue(index, 9);
  }
}

TEST_F(BalanceTest, TheFirstLevelIsComfortableAndLaterOnesNeedUpgrades) {
  Estimate first = Battle(0, 0);
  EXPECT_LE(first.win_minutes, 1.5);
  EXPECT_GT(first.lose_minutes, 3 * first.win_minutes);
  for (int index = 30; index < config::kLevelNum; ++index) {
    if (!config::IsInPlainAI(index)) continue;
    Estimate fresh = Battle(index, 0);
    EXPECT_LT(fresh.lose_minutes, fresh.win_minutes) << "level " << index + 1;
  }
}

}  // namespace
