#include "gamepage/proplayer/movefinder.h"

#include "gamepage/proplayer/proplayer.h"

namespace {

struct Offset {
  int dx;
  int dy;
};

// One way to complete a line: the third prop sits at `third` and moves into `gap`.
struct Pattern {
  Offset third;
  Offset gap;
};

// Two equal props at P and P + `partner`; `early` groups remember the pair before any pattern
// is tried. A pattern applies when its third cell is on the board.
struct Group {
  Offset partner;
  bool early;
  int count;
  Pattern patterns[6];
};

constexpr Group kGroups[] = {
    // Two in a row.
    {{1, 0},
     true,
     6,
     {{{-2, 0}, {-1, 0}},
      {{-1, -1}, {-1, 0}},
      {{-1, 1}, {-1, 0}},
      {{2, 1}, {2, 0}},
      {{3, 0}, {2, 0}},
      {{2, -1}, {2, 0}}}},
    // Two in a column.
    {{0, 1},
     true,
     6,
     {{{-1, -1}, {0, -1}},
      {{0, -2}, {0, -1}},
      {{1, -1}, {0, -1}},
      {{1, 2}, {0, 2}},
      {{0, 3}, {0, 2}},
      {{-1, 2}, {0, 2}}}},
    // Two in a row with a gap between them.
    {{2, 0}, false, 2, {{{1, -1}, {1, 0}}, {{1, 1}, {1, 0}}}},
    // Two in a column with a gap between them.
    {{0, 2}, false, 2, {{{-1, 1}, {0, 1}}, {{1, 1}, {0, 1}}}},
};

bool OnBoard(int x, int y) {
  return x >= 0 && x < 6 && y >= 0 && y < 6;
}

}  // namespace

bool MoveFinder::Find(const PropLayer& board, Cell* from, Cell* to, Cell cells[3]) {
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) {
      const Cell p(x, y);
      for (const Group& group : kGroups) {
        const Cell partner(x + group.partner.dx, y + group.partner.dy);
        if (!OnBoard(partner.first, partner.second) || !board.IsEqual(p, partner)) continue;
        if (group.early) {
          cells[0] = p;
          cells[1] = partner;
        }
        for (int i = 0; i < group.count; ++i) {
          const Pattern& pattern = group.patterns[i];
          const Cell third(x + pattern.third.dx, y + pattern.third.dy);
          if (!OnBoard(third.first, third.second)) continue;
          const Cell gap(x + pattern.gap.dx, y + pattern.gap.dy);
          if (board.IsEqual(p, third) && board.IsMovable(gap) && board.IsMovable(third)) {
            *from = gap;
            *to = third;
            cells[0] = p;
            cells[1] = partner;
            cells[2] = third;
            return true;
          }
        }
      }
    }
  }
  return false;
}
