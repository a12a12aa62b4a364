// board-inspect: reproduces a board from its seed and plays swaps on it.
//
//   board-inspect --seed N [--swap x1,y1,x2,y2]...
//
// Prints the board before the first swap and after each swap has come to rest, blocks separated
// by a line "--". Lines starting with "#" are comments.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/textparse.h"
#include "engine/platform/headless/harness.h"
#include "engine/scene/scene.h"
#include "inspectboard.h"

namespace {

// A move that has not come to rest after this long is reported as stuck.
constexpr int kMaxFramesPerSwap = 60 * 600;

struct Swap {
  int x1, y1, x2, y2;
};

bool ParseInt(const char* text, long min, long max, int* value) {
  long parsed = 0;
  if (!engine::ParseWholeNumber(text, &parsed) || parsed < min || parsed > max) return false;
  *value = static_cast<int>(parsed);
  return true;
}

// "x1,y1,x2,y2": two cells of the board that are neighbours.
bool ParseSwap(const char* text, Swap* swap, std::string* error) {
  int values[4];
  std::string rest = text;
  for (int i = 0; i < 4; ++i) {
    const size_t comma = rest.find(',');
    const std::string part = i < 3 ? rest.substr(0, comma) : rest;
    if ((i < 3 && comma == std::string::npos) ||
        !ParseInt(part.c_str(), -1000000, 1000000, &values[i])) {
      *error = "swap \"" + std::string(text) + "\" is not four numbers x1,y1,x2,y2";
      return false;
    }
    if (i < 3) rest = rest.substr(comma + 1);
  }
  *swap = Swap{values[0], values[1], values[2], values[3]};
  for (int v : values) {
    if (v < 0 || v >= PropLayer::kSize) {
      *error = "swap \"" + std::string(text) + "\" leaves the board (cells are 0 to 5)";
      return false;
    }
  }
  if (std::abs(swap->x1 - swap->x2) + std::abs(swap->y1 - swap->y2) != 1) {
    *error = "swap \"" + std::string(text) + "\" does not join two neighbouring cells";
    return false;
  }
  return true;
}

constexpr char kUsage[] = "usage: board-inspect --seed N [--swap x1,y1,x2,y2]...\n";

int Usage(const char* message) {
  std::fprintf(stderr, "board-inspect: %s\n%s", message, kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool has_seed = false;
  int seed = 0;
  std::vector<Swap> swaps;
  std::vector<std::string> swap_texts;
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--seed") == 0 && has_value) {
      if (!ParseInt(argv[++i], -2147483647L - 1, 2147483647L, &seed)) {
        return Usage("the seed is not a 32-bit integer");
      }
      has_seed = true;
    } else if (std::strcmp(argv[i], "--swap") == 0 && has_value) {
      Swap swap;
      std::string error;
      if (!ParseSwap(argv[++i], &swap, &error)) return Usage(error.c_str());
      swaps.push_back(swap);
      swap_texts.push_back(argv[i]);
    } else {
      return Usage((std::string("unexpected argument \"") + argv[i] + "\"").c_str());
    }
  }
  if (!has_seed) return Usage("--seed is required");

  // Missing pictures and the like are no concern of this tool; its output is the board.
  engine::SetLogSink([](engine::LogPriority, const std::string&) {});
  engine::HeadlessHarness harness;
  engine::Scene* scene = engine::Scene::create();
  harness.RunScene(scene);
  InspectBoard* board = InspectBoard::create(seed);
  if (!board) {
    std::fprintf(stderr, "board-inspect: the board could not be built\n");
    return 1;
  }
  scene->AddChild(board);

  std::printf("# seed %d\n%s", seed, board->Describe().c_str());
  for (size_t i = 0; i < swaps.size(); ++i) {
    const Swap& s = swaps[i];
    board->DoSwap(s.x1, s.y1, s.x2, s.y2);
    int frames = 0;
    while (!board->is_settled() && frames < kMaxFramesPerSwap) {
      harness.Step();
      ++frames;
    }
    if (!board->is_settled()) {
      std::fprintf(stderr, "board-inspect: swap %s did not come to rest\n", swap_texts[i].c_str());
      return 1;
    }
    std::printf("--\n# swap %s: %d elimination(s), at rest after %d frames\n%s",
                swap_texts[i].c_str(), board->combo_count(), frames, board->Describe().c_str());
  }
  return 0;
}
