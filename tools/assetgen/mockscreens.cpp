/*
 * Composes generated pictures into 800x480 PNG screens: a battle, a board of prop kinds in colour
 * and in grey, the main menu and the level map. The frame lists are loaded first, because Screen
 * looks frames up by name and tries a picture file when none is found. Calls paint in order, later
 * ones on top, and Write saves the result. A missing picture is reported on stderr and leaves a
 * gap.
 */
#include "tools/assetgen/mockscreens.h"

#include <cairo.h>

#include <cstdint>
#include <cstdio>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/mappath.h"

namespace assetgen {

namespace {

// A design-size screen with the game's coordinates: origin bottom-left, anchors at the centre.
class Screen {
 public:
  // Keeps a reference, so the library must outlive the screen.
  explicit Screen(FrameLibrary& library) : library_(library) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 480);
    cr_ = cairo_create(surface_);
  }
  ~Screen() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  void Blit(const std::string& name, double x, double y, double scale = 1.0) {
    const Frame* f = library_.Find(name);
    if (!f) f = library_.LoadFile(name);
    if (!f) {
      std::fprintf(stderr, "assetgen: mock-up misses %s\n", name.c_str());
      return;
    }
    cairo_save(cr_);
    // Cairo's y grows downwards, so y is flipped, and half the scaled size leads from the centre
    // to the top-left corner. A 100x60 frame at (400, 240) with scale 0.5 starts at (375, 225).
    cairo_translate(cr_, x - f->w * scale / 2, 480 - y - f->h * scale / 2);
    cairo_scale(cr_, scale, scale);
    // Shifting the texture by the frame's corner brings that frame to the origin, and the
    // rectangle keeps the rest of the texture from being painted.
    cairo_set_source_surface(cr_, f->texture, -f->x, -f->y);
    cairo_rectangle(cr_, 0, 0, f->w, f->h);
    cairo_fill(cr_);
    cairo_restore(cr_);
  }
  void Label(const std::string& text, double x, double y, double size) {
    Canvas c(cr_, 800, 480);
    c.Text(text, Font::kTitle, size, x, 480 - y, palette::kWhite, palette::kInk, 3);
  }
  bool Write(const std::string& path) {
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
  }
  // The screen as a colour-blind check sees it: every pixel replaced by its luminance.
  void Greyscale() {
    // Cairo must finish pending drawing before its pixels are touched directly, and be told
    // afterwards that they changed.
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < 480; ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
      for (int x = 0; x < 800; ++x) {
        const uint32_t p = row[x];
        // The weights add up to 10000, so the result stays within 0 to 255; full green alone gives
        // 255 * 7152 / 10000 = 182.
        const uint32_t l =
            (((p >> 16) & 255) * 2126 + ((p >> 8) & 255) * 7152 + (p & 255) * 722) / 10000;
        row[x] = 0xff000000u | (l << 16) | (l << 8) | l;
      }
    }
    cairo_surface_mark_dirty(surface_);
  }

 private:
  FrameLibrary& library_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// A board as the game lays it out: the tray centred at (270, 220) of the board and the props'
// cells from (45, 20); (cx, cy) is where the board's (270, 220) lands on the screen.
void Board(Screen& s, double cx, double cy, double scale, unsigned seed) {
  s.Blit("prop/cellbg.png", cx, cy, scale);
  // Centre of the bottom-left cell: the cells' corner plus half a 78x68 cell, relative to (270,
  // 220) and scaled. The left board gets gx = 205 - 186 * 0.8 = 56.2 and gy = 200 - 166 * 0.8 =
  // 67.2.
  const double gx = cx + (45 + 39 - 270) * scale, gy = cy + (20 + 34 - 220) * scale;
  Random rnd(seed);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      int kind = static_cast<int>(rnd.Next() * 5);
      std::string name = "prop/" + std::to_string(kind) + ".png";
      double r = rnd.Next();
      // The two looks take opposite ends of one draw, so a cell gets at most one of them.
      if (r < 0.06) name = "prop/strong-" + std::to_string(kind) + ".png";
      if (r > 0.95) name = "prop/" + std::to_string(kind) + "g.png";
      if (x == 2 && y == 3 && seed == 1) name = "prop/6.png";
      s.Blit(name, gx + x * 78 * scale, gy + y * 68 * scale, scale);
    }
  }
}

// One board at full size holding every kind in every look: a row of plain props and the key,
// a row of strong ones, a row of frozen ones, then a random mix.
void KindsBoard(Screen& s) {
  s.Blit("prop/cellbg.png", 270, 240);
  const double gx = 45 + 39, gy = 240 - 220 + 20 + 34;
  Random rnd(7u);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      // Rows count from the bottom, so y = 5 is the top. In the upper three rows the sixth column
      // keeps prop 6, since the tests for other looks require x < 5.
      const int kind = x < 5 ? x : 6;
      std::string name = "prop/" + std::to_string(kind) + ".png";
      if (y == 4 && x < 5) name = "prop/strong-" + std::to_string(kind) + ".png";
      if (y == 3 && x < 5) name = "prop/" + std::to_string(kind) + "g.png";
      if (y < 3) name = "prop/" + std::to_string(static_cast<int>(rnd.Next() * 5)) + ".png";
      s.Blit(name, gx + x * 78, gy + y * 68);
    }
  }
}

}  // namespace

// A failed write is remembered in ok without stopping, so the remaining pictures are still
// attempted. Missing frames do not affect the result.
bool WriteMockScreens(FrameLibrary& library, const std::string& dir) {
  for (const char* list : {"prop.plist", "gamepage/gamepage0.plist", "gamepage/gamepage1.plist",
                           "mainpage/mainpage1.plist", "mainpage/mainpage2.plist", "ls/map1.plist",
                           "ls/map2.plist", "allwitch/witch0.plist"})
    library.Load(list);
  bool ok = true;
  {
    Screen s(library);
    s.Blit("game_bg.png", 400, 240);
    s.Blit("mainpage/magic_circle.png", 400, 0);
    Board(s, 205, 200, 0.8, 1);
    Board(s, 595, 200, 0.8, 2);
    s.Blit("prop/prog_bg.png", 190, 455);
    s.Blit("prop/progbar0.png", 190, 456);
    s.Blit("prop/prog_bg.png", 610, 455);
    s.Blit("prop/progbar1.png", 610, 456);
    s.Blit("gamepage/vs.png", 403, 455);
    s.Blit("prop/pause.png", 768, 29);
    s.Blit("prop/btn_tishi.png", 575, 30);
    s.Blit("ls/coinbg.png", 460, 30);
    s.Blit("prop/skillplate.png", 60, 60, 0.8);
    s.Blit("prop/roundskill.png", 60, 60, 0.8);
    s.Blit("allwitch/0/skillicon0.png", 60, 60, 0.8);
    s.Blit("gamepage/combo.png", 330, 240);
    ok &= s.Write(dir + "/mock-battle.png");
  }
  // KindsBoard uses a constant seed, so both pictures show the same board. Greyscale rewrites
  // finished pixels and so must come after the drawing and before Write.
  for (bool grey : {false, true}) {
    Screen s(library);
    s.Blit("game_bg.png", 400, 240);
    KindsBoard(s);
    if (grey) s.Greyscale();
    ok &= s.Write(dir + (grey ? "/board-kinds-grey.png" : "/board-kinds.png"));
  }
  {
    Screen s(library);
    s.Blit("mainpage/bg_back.png", 400, 240);
    s.Blit("mainpage/bg_front.png", 400, 240);
    s.Blit("mainpage/cloud/cloud0.png", 580, 435);
    s.Blit("mainpage/sunshine.png", 30, 470);
    s.Blit("mainpage/magic_circle.png", 400, 0);
    s.Blit("mainpage/link_up.png", 400, 320);
    s.Blit("mainpage/begin_game.png", 400, 230);
    s.Blit("mainpage/link_down.png", 400, 117);
    s.Blit("mainpage/about.png", 340, 82);
    s.Blit("mainpage/help.png", 458, 84);
    s.Blit("mainpage/setup.png", 748, 455);
    s.Blit("mainpage/more_game.png", 688, 455);
    s.Blit("mainpage/exit.png", 628, 455);
    s.Blit("mainpage/logo.png", 400, 340);
    ok &= s.Write(dir + "/mock-mainmenu.png");
  }
  {
    Screen s(library);
    s.Blit("ls/mapbg0.png", 400, 240);
    double dx, dy;
    // The first tile covers strip x from 0 to 800, so strip coordinates serve as screen
    // coordinates here.
    MapDecoPoint(0, &dx, &dy);
    s.Blit("ls/deco0.png", dx, dy);
    for (int i = 0; i < 10; ++i) {
      double x, y;
      MapPoint(i, &x, &y);
      if (x > 820) break;
      s.Blit(i < 3 ? "ls/level.png" : i == 9 ? "ls/levelrole.png" : "ls/level_d.png", x, y);
      if (i < 3) {
        s.Label(std::to_string(i + 1), x, y, 24);
        s.Blit("ls/starbg.png", x, y - 30);
      }
    }
    // Same positions as the layout writer's icons. The first is enlarged together with its ring;
    // the others get a lock on top.
    for (int i = 0; i < 4; ++i) {
      s.Blit("ls/iconring.png", 52 + 82 * i, 432, i == 0 ? 1.2 : 1.0);
      s.Blit("ls/icon" + std::to_string(i) + ".png", 52 + 82 * i, 432, i == 0 ? 1.2 : 1.0);
      if (i > 0) s.Blit("ls/iconlock.png", 52 + 82 * i, 432);
    }
    s.Blit("ls/starcount.png", 420, 450);
    s.Blit("ls/coinbg.png", 580, 450);
    s.Blit("ls/energybg.png", 730, 450);
    s.Blit("ls/gobacknormal.png", 44, 42);
    ok &= s.Write(dir + "/mock-map.png");
  }
  return ok;
}

}  // namespace assetgen
