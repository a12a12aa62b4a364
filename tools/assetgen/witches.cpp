// The five witches: laughing and crying portraits, map medallions and skill icons. Each witch
// has her own face (head shape, eyes, brows, mouth), her own gesture when she laughs and her
// own hair, beyond the colours of her robe and hat.
#include <cmath>

#include "tools/assetgen/recipes.h"

namespace assetgen {

namespace {

// The eye kind sets more than the eyes' shape: OpenEye, HappyEye and Brows all choose by it. A new
// kind without its own case falls to the plain arcs of the default branches and to the ordinary
// brows.
enum class Eyes { kRound, kAlmond, kSly, kFierce, kElegant };

// Colours are kept as hex strings and parsed when a witch is drawn. The rows of the table are
// filled in by position, so a field added in the middle has to be added at the same place in each
// row.
struct WitchLook {
  const char* hair;
  const char* robe;
  const char* hat;
  const char* iris;
  const char* emblem;  // icon on the hat band
  const char* skills[3];
  Eyes eyes;
  double head_rx, head_ry;  // a round child's face to a long, narrow one
};

// The row number is the witch's identity, and BackHair, Gesture and Mouth switch on the same
// number. Changing the order of the rows alone would give a witch someone else's hair, gesture and
// mouth; the beauty mark, freckles and hat rim in DrawWitch are tied to it too.
const WitchLook kWitches[5] = {
    {"#bfe8ff", "#3f8cff", "#2a5fc8", "#3aa8ff", "game-icons:snowflake-2",
     {"game-icons:frozen-arrow", "game-icons:broken-shield", "game-icons:arrow-cluster"},
     Eyes::kRound, 54, 54},
    {"#ffcf5a", "#ff5ca8", "#b02a7a", "#c8702a", "game-icons:muscle-up",
     {"game-icons:heart-plus", "game-icons:muscle-up", "game-icons:heart-bottle"},
     Eyes::kAlmond, 53, 56},
    {"#7be08a", "#2fae7a", "#1f6a4a", "#2fbf4a", "game-icons:death-skull",
     {"game-icons:death-skull", "game-icons:skull-bolt", "game-icons:poison-cloud"},
     Eyes::kSly, 50, 57},
    {"#ff5a3a", "#ff9a1f", "#b0301f", "#e0401f", "game-icons:fireball",
     {"game-icons:fireball", "game-icons:fire", "game-icons:meteor-impact"},
     Eyes::kFierce, 55, 55},
    {"#5a2a8a", "#8a3ad6", "#2a1245", "#a040ff", "game-icons:bat",
     {"game-icons:bat", "game-icons:bleeding-heart", "game-icons:magic-swirl"},
     Eyes::kElegant, 48, 59},
};

int WitchOf(const Item& item) {
  // The remainder wraps larger numbers round to the five rows, so 5 gives witch 0 and 7 gives
  // witch 2. An item without the number gets witch 0.
  return static_cast<int>(item.Number("n0", 0)) % 5;
}

void Fill(Canvas& c, const Rgba& col, double outline = 3) {
  c.Source(col);
  // The fill keeps the path so that the same shape can be outlined. The ink goes on second, and
  // the inner half of its width covers the edge of the colour.
  cairo_fill_preserve(c.cr());
  c.Stroke(palette::kInk, outline);
}

// Hair behind the head: long, bob, braids, wild or flowing.
void BackHair(Canvas& c, int n, const Rgba& hair) {
  cairo_t* cr = c.cr();
  // Each case only lays a path; the fill and outline after the switch are shared. The default
  // branch is witch 0's long hair.
  switch (n) {
    case 1:
      cairo_move_to(cr, 64, 130);
      cairo_curve_to(cr, 50, 170, 58, 205, 80, 214);
      cairo_curve_to(cr, 90, 200, 150, 200, 160, 214);
      cairo_curve_to(cr, 182, 205, 190, 170, 176, 130);
      cairo_close_path(cr);
      break;
    case 2:
      cairo_move_to(cr, 66, 130);
      cairo_curve_to(cr, 56, 170, 64, 196, 80, 204);
      cairo_line_to(cr, 160, 204);
      cairo_curve_to(cr, 176, 196, 184, 170, 174, 130);
      cairo_close_path(cr);
      // The braids join the path of the bob, so one gradient runs through both. On each side three
      // beads hang at 200, 224 and 248, narrowing from 13 to 9; a step of 24 with beads 28 high
      // makes them overlap by 4.
      for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 3; ++k) c.Ellipse(120 + s * 56, 200 + k * 24, 13 - k * 2, 14);
      break;
    case 3:
      cairo_move_to(cr, 62, 120);
      for (int k = 0; k <= 12; ++k) {
        // Thirteen points on a flattened ellipse around (120, 190), swept slightly past a half
        // turn. The sine is negative for nearly the whole sweep, so the points hang below the
        // centre: the middle one, k = 6, lands at (120, 266.5).
        const double a = M_PI * (0.98 + k / 12.0 * 1.04);
        // Even points reach out to 102 and odd ones fall back to 74, which makes the spikes.
        const double r = k % 2 ? 74 : 102;
        cairo_line_to(cr, 120 - r * std::cos(a) * 1.0, 150 - r * 0.75 * std::sin(a) + 40);
      }
      cairo_line_to(cr, 178, 120);
      cairo_close_path(cr);
      break;
    case 4:
      cairo_move_to(cr, 64, 128);
      cairo_curve_to(cr, 28, 210, 36, 270, 50, 298);
      cairo_line_to(cr, 190, 298);
      cairo_curve_to(cr, 204, 270, 212, 210, 176, 128);
      cairo_close_path(cr);
      break;
    default:
      cairo_move_to(cr, 62, 130);
      cairo_curve_to(cr, 42, 200, 50, 246, 66, 262);
      cairo_line_to(cr, 174, 262);
      cairo_curve_to(cr, 190, 246, 198, 200, 178, 130);
      cairo_close_path(cr);
  }
  c.FillVertical(hair.Lighter(0.2), hair.Darker(0.2), 120, 290, true);
  c.Stroke(palette::kInk, 3);
}

// A sleeve from the shoulder to the hand, as a thick outlined stroke.
void Sleeve(Canvas& c, const Rgba& robe, double x0, double y0, double xm, double ym, double x1,
            double y1) {
  for (int pass = 0; pass < 2; ++pass) {
    // The path is laid anew in each pass because the stroke uses it up. Ink 24 wide goes down
    // first and cloth 18 wide over it, which leaves an outline of 3 along both sides.
    cairo_move_to(c.cr(), x0, y0);
    // Both control points are the same, so the sleeve bends strongly towards (xm, ym) at the
    // elbow: the middle of the curve is three quarters of that point and an eighth of each end.
    // For the fireball arm that is (194.5, 227.5).
    cairo_curve_to(c.cr(), xm, ym, xm, ym, x1, y1);
    c.Stroke(pass ? robe.Lighter(0.1) : palette::kInk, pass ? 18 : 24);
  }
}

void Hand(Canvas& c, double x, double y, double r) {
  c.Ellipse(x, y, r, r * 0.92);
  Fill(c, Rgba::Parse("#ffe0c8"), 2.5);
}

// Her gesture when she laughs: a peace sign, a flexed arm, a vial of poison, a fireball held
// up, a hand raised to a haughty laugh.
void Gesture(Canvas& c, int n, const Rgba& robe) {
  cairo_t* cr = c.cr();
  const Rgba skin = Rgba::Parse("#ffe0c8");
  // In each pose the sleeve comes first and the hand last, so that the hand covers the sleeve's
  // end and the foot of whatever it holds. Coordinates are in DrawWitch's 240 by 300 box. The
  // default branch is witch 4.
  switch (n) {
    case 0:
      Sleeve(c, robe, 160, 236, 196, 236, 188, 198);
      // Two fingers side by side, the second 3 higher. They end at 188 and 185, while the hand
      // drawn afterwards begins at about 184 and so hides their lower ends.
      for (int f = 0; f < 2; ++f) {
        c.RoundRect(178 + f * 11, 162 - f * 3, 9, 26, 4.5);
        Fill(c, skin, 2.5);
      }
      Hand(c, 188, 196, 13);
      break;
    case 1:
      Sleeve(c, robe, 82, 236, 30, 246, 40, 196);
      c.Ellipse(52, 224, 13, 9);  // the flexed muscle showing through the sleeve
      Fill(c, robe.Lighter(0.25), 2.5);
      Hand(c, 42, 190, 15);
      break;
    case 2:
      Sleeve(c, robe, 162, 236, 178, 262, 152, 258);
      c.RoundRect(144, 226, 18, 26, 7);
      Fill(c, Rgba::Parse("#7dff8a").With(0.9), 2.5);
      // The cork reaches 2 into the top of the glass, so no gap shows between them.
      c.RoundRect(148, 218, 10, 10, 2);
      Fill(c, Rgba::Parse("#8a5a3a"), 2);
      Hand(c, 152, 254, 12);
      break;
    case 3:
      Sleeve(c, robe, 160, 236, 200, 232, 196, 192);
      c.Glow(196, 168, 30, Rgba::Parse("#ffb03a").With(0.8));
      cairo_move_to(cr, 182, 178);
      cairo_curve_to(cr, 178, 160, 190, 150, 196, 136);
      cairo_curve_to(cr, 204, 150, 216, 160, 210, 178);
      cairo_close_path(cr);
      // The foot of the flame at 178 lies just under the top of the hand at about 176, so the fire
      // seems to rise from the palm.
      c.FillVertical(Rgba::Parse("#fff1a8"), Rgba::Parse("#ff5a1f"), 136, 180, true);
      c.Stroke(palette::kInk, 2.5);
      Hand(c, 196, 188, 13);
      break;
    default:
      Sleeve(c, robe, 84, 236, 64, 226, 84, 198);
      Hand(c, 88, 196, 12);
      break;
  }
}

void Robe(Canvas& c, const Rgba& robe) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 120, 200);
  // The hem lies on the lower edge of the 300 high box, so the robe runs out of the picture
  // instead of ending inside it.
  cairo_curve_to(cr, 70, 210, 40, 250, 30, 300);
  cairo_line_to(cr, 210, 300);
  cairo_curve_to(cr, 200, 250, 170, 210, 120, 200);
  c.FillVertical(robe.Lighter(0.2), robe.Darker(0.3), 200, 300, true);
  c.Stroke(palette::kInk, 3);
  // An open V for the collar: it is stroked and never filled, so no line joins its two upper ends.
  cairo_move_to(cr, 88, 214);
  cairo_line_to(cr, 120, 246);
  cairo_line_to(cr, 152, 214);
  c.Stroke(palette::kGold, 6);
  c.Star(5, 120, 262, 11, 5, 0);
  c.Source(palette::kGoldLight);
  cairo_fill(cr);
}

// One open eye of the witch's kind at (x, 166); `side` -1 left, 1 right.
void OpenEye(Canvas& c, const WitchLook& look, int side, double x) {
  cairo_t* cr = c.cr();
  const Rgba ink = palette::kInk, iris = Rgba::Parse(look.iris);
  const double y = 166;
  double rx = 9, ry = 11;
  // The comma makes one statement of both assignments, so the condition governs the two of them;
  // turning it into a semicolon would set `ry` for each kind. A round eye keeps the starting 9 by
  // 11.
  if (look.eyes == Eyes::kAlmond) rx = 9, ry = 9;
  if (look.eyes == Eyes::kSly) rx = 10, ry = 8;
  if (look.eyes == Eyes::kFierce) rx = 9, ry = 9.5;
  if (look.eyes == Eyes::kElegant) rx = 11, ry = 7;
  c.Ellipse(x, y, rx, ry);
  Fill(c, palette::kWhite, 2);
  // Iris and pupil are fractions of the eye's radii, so they follow its shape. Both sit 1 lower
  // and 1 towards the temple, mirrored by `side`.
  c.Ellipse(x + side * 1, y + 1, rx * 0.72, ry * 0.85);
  c.FillVertical(iris.Lighter(0.3), iris.Darker(0.3), y - ry, y + ry);
  c.Ellipse(x + side * 1, y + 1, rx * 0.35, ry * 0.45);
  c.Source(ink);
  cairo_fill(cr);
  cairo_arc(cr, x - 3, y - 3, look.eyes == Eyes::kRound ? 3.5 : 2.5, 0, 2 * M_PI);
  c.Source(palette::kWhite);
  cairo_fill(cr);
  // A second, smaller spark for the round eyes; the white source set just above is still in force.
  if (look.eyes == Eyes::kRound) {
    cairo_arc(cr, x + 3, y + 4, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // Lids and lashes.
  switch (look.eyes) {
    // The lid is a patch over the upper part of the eye, 2 wider on each side so that it also
    // hides the eye's outline. At mid-eye it covers from 155 down to about 161, where the eye
    // itself starts at 158. Its colour has to match the skin in DrawWitch, or the patch would show
    // on the face.
    case Eyes::kSly:
      // A heavy, half-closed lid: knowing and amused.
      cairo_move_to(cr, x - rx - 2, y - 1);
      cairo_curve_to(cr, x - rx * 0.5, y - ry * 0.8, x + rx * 0.5, y - ry * 0.8, x + rx + 2, y - 1);
      cairo_line_to(cr, x + rx + 2, y - ry - 3);
      cairo_line_to(cr, x - rx - 2, y - ry - 3);
      cairo_close_path(cr);
      c.Source(Rgba::Parse("#ffe0c8"));
      cairo_fill(cr);
      // The curve is laid a second time by itself, so the ink follows the lower edge of the lid
      // and not the whole patch.
      cairo_move_to(cr, x - rx - 2, y - 1);
      cairo_curve_to(cr, x - rx * 0.5, y - ry * 0.8, x + rx * 0.5, y - ry * 0.8, x + rx + 2, y - 1);
      c.Stroke(ink, 3.5);
      break;
    case Eyes::kElegant:
      // Runs from the inner corner to a flick beyond the outer one. For the right eye at 142 that
      // is from 131 to 160, and `side` mirrors it for the left eye.
      cairo_move_to(cr, x - side * rx, y);
      cairo_curve_to(cr, x - side * rx * 0.3, y - ry * 1.5, x + side * rx * 0.6, y - ry * 1.3,
                     x + side * (rx + 7), y - ry - 2);
      c.Stroke(ink, 3.5);
      for (int k = 0; k < 3; ++k) {
        const double lx = x + side * (rx * 0.2 + k * 4);
        cairo_move_to(cr, lx, y - ry * 1.05);
        cairo_line_to(cr, lx + side * 4, y - ry - 6);
        c.Stroke(ink, 2);
      }
      break;
    case Eyes::kAlmond:
      // With y pointing down, angles between pi and 2 pi lie on the upper half of the circle, so
      // this arc is the upper lid.
      cairo_arc(cr, x, y + 2, rx + 1, M_PI * 1.1, M_PI * 1.9);
      c.Stroke(ink, 3.5);
      cairo_move_to(cr, x + side * (rx + 0.5), y - 3);
      cairo_line_to(cr, x + side * (rx + 5), y - 7);
      c.Stroke(ink, 2.5);
      break;
    default:
      cairo_arc(cr, x, y + 1, rx + 0.5, M_PI * 1.15, M_PI * 1.85);
      c.Stroke(ink, 3);
  }
}

// A laughing (closed, happy) eye of the witch's kind.
void HappyEye(Canvas& c, const WitchLook& look, int side, double x) {
  cairo_t* cr = c.cr();
  const double y = 166;
  switch (look.eyes) {
    case Eyes::kSly:  // smug: a flat, drooping crescent
      cairo_move_to(cr, x - 10, y - 2);
      cairo_curve_to(cr, x - 4, y + 4, x + 4, y + 4, x + 10, y - 2);
      c.Stroke(palette::kInk, 4);
      break;
    case Eyes::kElegant:  // haughty: a closed arc with lashes flicking out
      cairo_move_to(cr, x - 11, y);
      cairo_curve_to(cr, x - 4, y - 7, x + 4, y - 7, x + 11, y);
      c.Stroke(palette::kInk, 3.5);
      cairo_move_to(cr, x + side * 11, y);
      cairo_line_to(cr, x + side * 17, y - 5);
      c.Stroke(palette::kInk, 2.5);
      break;
    case Eyes::kAlmond:
      // The left eye is returned to OpenEye and the right one closes into a sideways wedge. A
      // change to the open almond eye therefore shows in the laughing portrait as well.
      if (side < 0) {  // a wink: one eye open
        OpenEye(c, look, side, x);
        break;
      }
      cairo_move_to(cr, x - 9, y + 1);
      cairo_line_to(cr, x + 6, y - 4);
      cairo_line_to(cr, x - 9, y - 9);
      c.Stroke(palette::kInk, 4);
      break;
    case Eyes::kFierce:  // eager: eyes stay open and bright
      // Both eyes are the ones used for crying, so for this witch the mood shows in the brows, the
      // mouth and the tears.
      OpenEye(c, look, side, x);
      break;
    default:
      cairo_arc(cr, x, y + 2, 9, M_PI * 1.1, M_PI * 1.9);
      c.Stroke(palette::kInk, 4.5);
  }
}

void Brows(Canvas& c, const WitchLook& look, bool laugh) {
  for (int s = -1; s <= 1; s += 2) {
    const double x = 120 + s * 22;
    // Heights of the brow's ends, where a smaller number is higher up. The tests run from general
    // to particular and a later one overwrites an earlier: a crying witch starts from 144 and 152,
    // but the fierce one ends with 146 and 143. The elegant brows are the same in both moods.
    double inner = 148, outer = 150, width = 3;
    if (!laugh) inner = 144, outer = 152;  // worried: the inner ends raised
    if (look.eyes == Eyes::kFierce) inner = laugh ? 152 : 146, outer = 143, width = 5;
    if (look.eyes == Eyes::kElegant) inner = 149, outer = 144, width = 2.5;
    if (look.eyes == Eyes::kSly) inner = laugh ? 150 : 146, outer = 147;
    // `s` swaps the sides so that `inner` is at the nose for both brows: the left one runs from
    // 107 out to 87, the right one from 133 to 153.
    cairo_move_to(c.cr(), x - s * 9, inner);
    cairo_curve_to(c.cr(), x, inner - 4, x + s * 4, outer - 3, x + s * 11, outer);
    c.Stroke(palette::kInk, width);
  }
}

void Mouth(Canvas& c, int n, bool laugh) {
  cairo_t* cr = c.cr();
  const Rgba ink = palette::kInk, inside = Rgba::Parse("#c8324a");
  if (laugh) {
    switch (n) {
      case 0:  // a cheeky open grin with one fang
        cairo_move_to(cr, 104, 186);
        cairo_curve_to(cr, 108, 204, 132, 204, 136, 186);
        cairo_close_path(cr);
        Fill(c, inside, 2.5);
        // The fang is left open on purpose of the stroke: the fill closes the triangle by itself,
        // while the outline draws just the two sides and no line across the root.
        cairo_move_to(cr, 126, 187);
        cairo_line_to(cr, 129, 194);
        cairo_line_to(cr, 132, 187);
        Fill(c, palette::kWhite, 1.5);
        break;
      case 1:  // a wide smile with the tongue showing
        cairo_move_to(cr, 100, 184);
        cairo_curve_to(cr, 106, 208, 134, 208, 140, 184);
        cairo_close_path(cr);
        Fill(c, inside, 2.5);
        c.Ellipse(120, 198, 8, 4.5);
        c.Source(Rgba::Parse("#ff8aa0"));
        cairo_fill(cr);
        break;
      case 2:  // a lopsided smirk
        cairo_move_to(cr, 106, 190);
        cairo_curve_to(cr, 116, 196, 128, 194, 138, 182);
        c.Stroke(ink, 3.5);
        cairo_move_to(cr, 134, 186);
        cairo_line_to(cr, 140, 181);
        c.Stroke(ink, 2.5);
        break;
      case 3:  // a big laugh with teeth
        cairo_move_to(cr, 98, 182);
        cairo_curve_to(cr, 104, 212, 136, 212, 142, 182);
        cairo_close_path(cr);
        Fill(c, inside, 2.5);
        // The teeth narrow from 38 at the top to 34 below, following the sides of the mouth. They
        // come after the red so that they lie on top of it.
        cairo_move_to(cr, 101, 184);
        cairo_line_to(cr, 139, 184);
        cairo_line_to(cr, 137, 190);
        cairo_line_to(cr, 103, 190);
        cairo_close_path(cr);
        Fill(c, palette::kWhite, 1.5);
        break;
      default:  // "oh-ho-ho": a small round laugh in dark lips
        c.Ellipse(116, 192, 7, 8);
        Fill(c, inside.Darker(0.3), 2.5);
        c.Ellipse(116, 192, 9, 10);
        c.Stroke(Rgba::Parse("#7a2a8a"), 2.5);
    }
    return;
  }
  // Reached when she cries, since the laughing branch has returned. Witches 0 and 3 share the
  // wail, 1 and 4 the pout, which takes the dark lip colour for witch 4.
  switch (n) {
    case 0:  // a wail
    case 3:
      cairo_move_to(cr, 106, 200);
      cairo_curve_to(cr, 108, 184, 132, 184, 134, 200);
      cairo_close_path(cr);
      Fill(c, inside, 2.5);
      break;
    case 2:  // gritted teeth
      c.RoundRect(106, 188, 28, 11, 4);
      Fill(c, palette::kWhite, 2.5);
      cairo_move_to(cr, 106, 193.5);
      cairo_line_to(cr, 134, 193.5);
      c.Stroke(ink, 1.5);
      break;
    default:  // a trembling pout
      cairo_move_to(cr, 108, 196);
      cairo_curve_to(cr, 112, 188, 116, 194, 120, 189);
      cairo_curve_to(cr, 124, 194, 128, 188, 132, 196);
      c.Stroke(n == 4 ? Rgba::Parse("#7a2a8a") : ink, 3);
  }
}

// The hat: brim, cone with a bent tip, gold band with the witch's emblem; a rim of light on
// the dark one so it stands out against the night.
void Hat(Canvas& c, const WitchLook& look, bool rim) {
  cairo_t* cr = c.cr();
  const Rgba hat = Rgba::Parse(look.hat);
  // A fill, clip or stroke may consume the path, and the cone is needed again for the rim's clip
  // and its light, so its outline lives in one place.
  auto cone = [&] {
    cairo_move_to(cr, 72, 106);
    cairo_curve_to(cr, 90, 70, 100, 40, 128, 14);
    cairo_curve_to(cr, 150, 4, 168, 14, 176, 30);
    cairo_curve_to(cr, 160, 26, 150, 30, 146, 44);
    cairo_curve_to(cr, 150, 70, 160, 90, 168, 106);
    cairo_close_path(cr);
  };
  c.Ellipse(120, 108, 86, 16);
  c.FillVertical(hat.Lighter(0.2), hat.Darker(0.3), 92, 124, true);
  c.Stroke(palette::kInk, 3);
  if (rim) {
    cairo_save(cr);
    c.Ellipse(120, 108, 86, 16);
    cairo_clip(cr);
    // The light is the same ellipse moved 6 left and 3 down and clipped to the real brim. Its
    // upper right edge falls inside the clip and shows, while the opposite edge falls outside and
    // is cut away.
    c.Ellipse(114, 111, 86, 16);
    c.Stroke(Rgba::Parse("#d9b8ff").With(0.9), 4);
    cairo_restore(cr);
  }
  cone();
  c.FillVertical(hat.Lighter(0.25), hat.Darker(0.2), 10, 106, true);
  c.Stroke(palette::kInk, 3);
  if (rim) {
    cairo_save(cr);
    cone();
    cairo_clip(cr);
    // The same trick for the cone: moved 5 left and 2 down within the clip, its right edge becomes
    // the strip of light. The restore undoes both the shift and the clip before the band is drawn.
    cairo_translate(cr, -5, 2);
    cone();
    c.Stroke(Rgba::Parse("#d9b8ff").With(0.9), 4);
    cairo_restore(cr);
  }
  // The band crosses the foot of the cone a little above the brim, so it has to follow both.
  cairo_move_to(cr, 80, 94);
  cairo_curve_to(cr, 110, 102, 134, 102, 162, 94);
  c.Stroke(palette::kGold, 9);
  // The icon's box is centred on (120, 72), and the star that replaces a failed icon takes the
  // same centre.
  if (!c.Icon(look.emblem, 104, 56, 32, 32, palette::kGoldLight.Hex())) {
    c.Star(5, 120, 72, 14, 6, 0);
    c.Source(palette::kGoldLight);
    cairo_fill(cr);
  }
  c.Star(4, 176, 30, 8, 2, 0);
  c.Source(palette::kGoldLight);
  cairo_fill(cr);
}

// A witch drawn in a 240 by 300 box; the caller scales the context for other sizes.
void DrawWitch(Canvas& c, int n, bool laugh, bool glow) {
  const WitchLook& look = kWitches[n];
  const Rgba hair = Rgba::Parse(look.hair), robe = Rgba::Parse(look.robe);
  const Rgba skin = Rgba::Parse("#ffe0c8"), ink = palette::kInk;
  cairo_t* cr = c.cr();
  if (glow) c.Glow(120, 170, 130, palette::kGoldLight.With(0.8));
  BackHair(c, n, hair);
  Robe(c, robe);
  // Head.
  c.Ellipse(120, 160, look.head_rx, look.head_ry);
  c.FillVertical(skin, skin.Darker(0.06), 104, 216, true);
  c.Stroke(ink, 3);
  // Bangs.
  cairo_move_to(cr, 66, 150);
  cairo_curve_to(cr, 70, 110, 100, 100, 120, 102);
  cairo_curve_to(cr, 140, 100, 172, 110, 174, 150);
  cairo_curve_to(cr, 160, 128, 150, 140, 140, 126);
  cairo_curve_to(cr, 132, 140, 112, 140, 104, 124);
  cairo_curve_to(cr, 94, 140, 80, 132, 66, 150);
  c.FillVertical(hair.Lighter(0.25), hair, 100, 150, true);
  c.Stroke(ink, 3);
  // The eyes stand 22 either side of the middle, the same spacing that Brows uses; moving one
  // means moving the other. The tears start just outside them at 24, and are drawn before the
  // brows and mouth.
  for (int s = -1; s <= 1; s += 2) {
    const double x = 120 + s * 22;
    laugh ? HappyEye(c, look, s, x) : OpenEye(c, look, s, x);
    if (!laugh) {
      cairo_move_to(cr, 120 + s * 24, 178);
      cairo_curve_to(cr, 120 + s * 30, 188, 120 + s * 22, 198, 120 + s * 26, 208);
      c.Stroke(Rgba::Parse("#6fc8ff"), 5);
    }
  }
  Brows(c, look, laugh);
  Mouth(c, n, laugh);
  for (int s = -1; s <= 1; s += 2)
    c.Glow(120 + s * 34, 184, 10, Rgba::Parse("#ff7a9a").With(laugh ? 0.7 : 0.4));
  if (n == 4) {  // a beauty mark
    cairo_arc(cr, 138, 194, 1.8, 0, 2 * M_PI);
    c.Source(ink);
    cairo_fill(cr);
  }
  if (n == 1) {  // freckles
    for (int s = -1; s <= 1; s += 2)
      for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, 120 + s * (30 + k * 4), 180 + (k % 2) * 3, 1.3, 0, 2 * M_PI);
        c.Source(Rgba::Parse("#c87a4a"));
        cairo_fill(cr);
      }
  }
  if (laugh) Gesture(c, n, robe);
  // The light rim is meant for the dark hat, which belongs to witch 4.
  Hat(c, look, n == 4);
}

void Witch(Canvas& c, const Item& item) {
  // Width and height are scaled separately, so a picture in the proportion 4 to 5 keeps her shape,
  // such as 480 by 600 at a factor of 2, and another proportion stretches her.
  cairo_scale(c.cr(), c.width() / 240.0, c.height() / 300.0);
  // Without a mood she laughs; a mood other than "laugh" gives the crying face.
  DrawWitch(c, WitchOf(item), item.Param("mood", "laugh") == "laugh", item.Number("glow") > 0);
}

// Map icon: the witch's face in a gold-rimmed medallion.
void WitchIcon(Canvas& c, const Item& item) {
  const double w = c.width();
  const int n = WitchOf(item);
  cairo_arc(c.cr(), w / 2, w / 2, w / 2 - 3, 0, 2 * M_PI);
  c.FillRadial(Rgba::Parse(kWitches[n].robe).Lighter(0.4),
               Rgba::Parse(kWitches[n].robe).Darker(0.4), w / 2, w / 2, w / 2, true);
  cairo_save(c.cr());
  // This clip also clears the circle from the path, which DrawWitch needs: its first shape would
  // otherwise be filled together with the disc.
  cairo_clip(c.cr());
  const double s = w / 200.0;
  // The point (120, 125) between hat and face lands on the centre. At a width of 200 the scale is
  // 1 and the disc's radius 97, so about 28 to 222 of her height shows at the middle, and the
  // hat's tip and the hem are cut off.
  cairo_translate(c.cr(), w / 2 - 120 * s, w / 2 - 125 * s);
  cairo_scale(c.cr(), s, s);
  DrawWitch(c, n, true, false);
  cairo_restore(c.cr());
  // The rim is laid again after the restore, so it covers the cut edges and keeps its full width.
  // Its outer edge is 1 inside the picture.
  cairo_arc(c.cr(), w / 2, w / 2, w / 2 - 3, 0, 2 * M_PI);
  c.Stroke(palette::kGold, 4);
}

void SkillIcon(Canvas& c, const Item& item) {
  const double w = c.width();
  const int n = WitchOf(item), k = static_cast<int>(item.Number("n1", 0)) % 3;
  const bool grey = item.Number("grey") > 0;
  Rgba base = Rgba::Parse(kWitches[n].robe);
  Rgba rim = palette::kGold;
  if (grey) {
    // The robe's brightness, with green weighing most: the orange #ff9a1f gives about 0.67. Half
    // of a muted violet is then mixed in, so a grey icon still differs a little from witch to
    // witch.
    double l = 0.3 * base.r + 0.59 * base.g + 0.11 * base.b;
    base = Rgba{l, l, l, 1}.Mix(Rgba::Parse("#6b6385"), 0.5);
    rim = Rgba::Parse("#a8a0b8");
  }
  DrawGem(c, 3, 3, w - 6, w - 6, w * 0.25, base, rim);
  // The icon takes 62 percent of the width, which leaves 19 percent on each side. Width serves for
  // both directions, so the picture is expected to be square.
  const double s = w * 0.62;
  const Rgba face = grey ? Rgba::Parse("#d8d4e0") : palette::kWhite;
  if (!c.OutlinedIcon(kWitches[n].skills[k], (w - s) / 2, (w - s) / 2, s, s, face, face,
                      base.Darker(0.7), 2.2, 0.3)) {
    // If the icon cannot be drawn the skill's number stands in, counted from 1.
    c.Text(std::to_string(k + 1), Font::kTitle, w * 0.5, w / 2, w / 2, face, palette::kInk, 3);
  }
}

}  // namespace

// All three recipes take the witch from the item's `n0`; the skill icon also reads `n1`, wrapped
// to the three skills in her row.
void AddWitchRecipes(RecipeTable* t) {
  (*t)["witch"] = Witch;
  (*t)["witchicon"] = WitchIcon;
  (*t)["skillicon"] = SkillIcon;
}

}  // namespace assetgen
