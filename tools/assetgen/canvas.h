// Drawing helpers over one cairo context: shapes, gradients, glows, icons from SVG and text in
// the game's fonts. Every picture of the game is drawn through these so they share one look.
#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

struct Rgba {
  double r = 1, g = 1, b = 1, a = 1;
  Rgba With(double alpha) const { return {r, g, b, alpha}; }
  Rgba Mix(const Rgba& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  Rgba Lighter(double t) const { return Mix({1, 1, 1, a}, t); }
  Rgba Darker(double t) const { return Mix({0, 0, 0, a}, t); }
  std::string Hex() const;
  static Rgba Parse(const std::string& text);  // "#rrggbb" or "#rrggbbaa"
};

// The house palette: night violet and gold.
namespace palette {
extern const Rgba kNight, kViolet, kPlum, kLavender, kGold, kGoldLight, kCream, kPink, kTeal,
    kWhite, kInk;
}

// Font roles the pictures use; each maps to one of the game's font families.
enum class Font { kTitle, kText, kNumber };

class Canvas {
 public:
  Canvas(cairo_t* cr, int width, int height) : cr_(cr), w_(width), h_(height) {}
  cairo_t* cr() const { return cr_; }
  int width() const { return w_; }
  int height() const { return h_; }

  void RoundRect(double x, double y, double w, double h, double r);
  void Ellipse(double cx, double cy, double rx, double ry);
  void Polygon(int sides, double cx, double cy, double radius, double rotation);
  void Star(int points, double cx, double cy, double outer, double inner, double rotation);
  void Source(const Rgba& c);
  // Fills the current path with a vertical gradient from `top` to `bottom` over y0..y1.
  void FillVertical(const Rgba& top, const Rgba& bottom, double y0, double y1, bool keep = false);
  // Fills the current path with a radial gradient from `inner` at the centre to `outer`.
  void FillRadial(const Rgba& inner, const Rgba& outer, double cx, double cy, double r,
                  bool keep = false);
  void Stroke(const Rgba& c, double width, bool keep = false);
  // A soft round glow of colour `c` and radius `r`.
  void Glow(double cx, double cy, double r, const Rgba& c);
  // The same glow stretched to an ellipse, to fill a wide picture without clipped edges.
  void GlowEllipse(double cx, double cy, double rx, double ry, const Rgba& c);
  // Draws an SVG document fitted into the box (keeping its aspect); false when it cannot.
  bool Svg(const std::string& svg, double x, double y, double w, double h);
  // An icon of the npm set ("game-icons:bat"); false when missing, so the caller draws a fallback.
  bool Icon(const std::string& ref, double x, double y, double w, double h,
            const std::string& color = "#ffffff");
  // The icon as a bold sticker: its silhouette grown by `thicken`, filled with a gradient from
  // `top` to `bottom` and ringed by an `outline` of `width` pixels; false when missing.
  bool OutlinedIcon(const std::string& ref, double x, double y, double w, double h, const Rgba& top,
                    const Rgba& bottom, const Rgba& outline, double width, double thicken);
  // Text centred on (cx, cy) with an outline; `max_width` shrinks the size to fit.
  void Text(const std::string& text, Font font, double size, double cx, double cy, const Rgba& fill,
            const Rgba& outline, double outline_width, double max_width = 0);
  double TextWidth(const std::string& text, Font font, double size);
  // Left-aligned multi-line text ('\n' separated) starting at (x, y) for the first baseline.
  void Paragraph(const std::string& text, Font font, double size, double x, double y,
                 double line_height, const Rgba& fill);

 private:
  void SelectFont(Font font, double size);
  // Strokes the outline of the current text path (kept for the fill that follows) around the
  // letters but not inside their holes, which it would close at small sizes.
  void OutlineKeepingCounters(const Rgba& outline, double width);
  cairo_t* cr_;
  int w_, h_;
};

// A deterministic random sequence, seeded per picture so every run draws the same art.
class Random {
 public:
  explicit Random(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
  explicit Random(const std::string& seed);
  double Next();  // [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  unsigned state_;
};

}  // namespace assetgen
