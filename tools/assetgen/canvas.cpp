/*
 * Draws shapes, gradients, glows, SVG icons and text on a cairo context, and supplies the colours
 * and repeatable random numbers that pictures are built from. The shape methods only append to the
 * context's current path; FillVertical, FillRadial and Stroke then paint that path and use it up
 * unless `keep` is set. Path, source colour, font and line settings all live in the cairo context,
 * so what one call leaves there can affect the next. Icons go from a reference through IconSet to
 * SVG text, which librsvg renders.
 */
#include "tools/assetgen/canvas.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "tools/assetgen/iconset.h"

namespace assetgen {

namespace palette {
// The `extern` declarations in the header give these constants external linkage; a namespace-scope
// `const` without one stays private to its source file.
const Rgba kNight{0.07, 0.04, 0.18, 1};
const Rgba kViolet{0.24, 0.14, 0.50, 1};
const Rgba kPlum{0.42, 0.22, 0.66, 1};
const Rgba kLavender{0.66, 0.55, 0.95, 1};
const Rgba kGold{0.98, 0.76, 0.22, 1};
const Rgba kGoldLight{1.0, 0.90, 0.55, 1};
const Rgba kCream{1.0, 0.97, 0.88, 1};
const Rgba kPink{1.0, 0.45, 0.75, 1};
const Rgba kTeal{0.35, 0.90, 0.90, 1};
const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk{0.12, 0.06, 0.22, 1};
}  // namespace palette

// Each channel is clamped to 0..1 and rounded to a byte, so kGold gives "#fac238". Alpha is
// dropped.
std::string Rgba::Hex() const {
  char buf[16];
  auto c = [](double v) {
    return static_cast<int>(std::lround(std::fmin(1, std::fmax(0, v)) * 255));
  };
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c(r), c(g), c(b));
  return buf;
}

// Text shorter than seven characters or without the '#' gives the default, opaque white.
// "#ff3a1f80" gives alpha 128/255, about 0.5.
Rgba Rgba::Parse(const std::string& text) {
  Rgba out;
  if (text.size() < 7 || text[0] != '#') return out;
  auto byte = [&](size_t i) { return std::strtol(text.substr(i, 2).c_str(), nullptr, 16) / 255.0; };
  out.r = byte(1);
  out.g = byte(3);
  out.b = byte(5);
  out.a = text.size() >= 9 ? byte(7) : 1.0;
  return out;
}

void Canvas::RoundRect(double x, double y, double w, double h, double r) {
  // A 100 by 20 box with r = 30 gets r = 10, a capsule; a larger radius would make the corner arcs
  // overlap.
  r = std::fmin(r, std::fmin(w, h) / 2);
  // Without a fresh subpath the first arc would be joined to the current point by a line. Between
  // the four arcs that same joining line is wanted, as it forms the straight sides.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
}

// Cairo stores path points already transformed, so restoring the matrix keeps the ellipse and lets
// a later stroke have an even width. Both radii must be nonzero, because a scale of 0 puts the
// context into an error state.
void Canvas::Ellipse(double cx, double cy, double rx, double ry) {
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr_);
}

void Canvas::Polygon(int sides, double cx, double cy, double radius, double rotation) {
  cairo_new_sub_path(cr_);
  for (int i = 0; i < sides; ++i) {
    // The -pi/2 puts the first vertex straight above the centre when `rotation` is 0, as y grows
    // downwards.
    double a = rotation + 2 * M_PI * i / sides - M_PI / 2;
    cairo_line_to(cr_, cx + radius * std::cos(a), cy + radius * std::sin(a));
  }
  cairo_close_path(cr_);
}

void Canvas::Star(int points, double cx, double cy, double outer, double inner, double rotation) {
  cairo_new_sub_path(cr_);
  // Even steps sit on `outer` and odd ones on `inner`: five points make ten vertices 36 degrees
  // apart, starting with a tip.
  for (int i = 0; i < points * 2; ++i) {
    double a = rotation + M_PI * i / points - M_PI / 2;
    double r = i % 2 ? inner : outer;
    cairo_line_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr_);
}

void Canvas::Source(const Rgba& c) {
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
}

void Canvas::FillVertical(const Rgba& top, const Rgba& bottom, double y0, double y1, bool keep) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr_, p);
  keep ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  // The context holds its own reference to the source pattern, so this gives up only the one taken
  // here.
  cairo_pattern_destroy(p);
}

void Canvas::FillRadial(const Rgba& inner, const Rgba& outer, double cx, double cy, double r,
                        bool keep) {
  // The floor of 0.01 keeps the gradient from collapsing to a point when r is 0.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::fmax(r, 0.01));
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr_, p);
  keep ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  cairo_pattern_destroy(p);
}

void Canvas::Stroke(const Rgba& c, double width, bool keep) {
  Source(c);
  cairo_set_line_width(cr_, width);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  keep ? cairo_stroke_preserve(cr_) : cairo_stroke(cr_);
}

void Canvas::Glow(double cx, double cy, double r, const Rgba& c) {
  if (r <= 0) return;
  cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
  FillRadial(c, c.With(0), cx, cy, r);
}

void Canvas::GlowEllipse(double cx, double cy, double rx, double ry, const Rgba& c) {
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  // Squashes the circle of radius rx into the ellipse: rx = 200 and ry = 50 scale y by 0.25.
  cairo_scale(cr_, 1, ry / rx);
  Glow(0, 0, rx, c);
  cairo_restore(cr_);
}

bool Canvas::Svg(const std::string& svg, double x, double y, double w, double h) {
  if (svg.empty() || w <= 0 || h <= 0) return false;
  GError* err = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
  if (!handle) {
    if (err) g_error_free(err);
    return false;
  }
  RsvgRectangle viewport{x, y, w, h};
  // `err` must be null on entry, and a successful load leaves it so. The error and the handle both
  // have to be released here, whatever the result.
  bool ok = rsvg_handle_render_document(handle, cr_, &viewport, &err);
  if (err) g_error_free(err);
  g_object_unref(handle);
  return ok;
}

bool Canvas::Icon(const std::string& ref, double x, double y, double w, double h,
                  const std::string& color) {
  return Svg(IconSet::Svg(ref, color), x, y, w, h);
}

bool Canvas::OutlinedIcon(const std::string& ref, double x, double y, double w, double h,
                          const Rgba& top, const Rgba& bottom, const Rgba& outline, double width,
                          double thicken) {
  const std::string svg = IconSet::Svg(ref, "#ffffff");
  if (svg.empty()) return false;
  // The silhouette once, as a mask; the outline and the thicker face are that mask stamped
  // around a circle, which grows the shape evenly whatever its paths are made of.
  cairo_push_group_with_content(cr_, CAIRO_CONTENT_ALPHA);
  const bool ok = Svg(svg, x, y, w, h);
  // Popped even when Svg failed, so that pushes and pops stay balanced; anything half drawn is
  // dropped with the mask.
  cairo_pattern_t* mask = cairo_pop_group(cr_);
  if (ok) {
    auto stamp = [&](double radius, int steps) {
      for (int i = 0; i < steps; ++i) {
        const double a = 2 * M_PI * i / steps;
        cairo_save(cr_);
        // Moves only the mask. Cairo ties a source pattern to the coordinates in force when it was
        // set, so the gradient stays fixed over y..y + h.
        cairo_translate(cr_, radius * std::cos(a), radius * std::sin(a));
        cairo_mask(cr_, mask);
        cairo_restore(cr_);
      }
    };
    Source(outline);
    const double grow = thicken + width;
    // The face later covers the first `thicken` pixels, so the outline has to reach `thicken +
    // width`. With 2 and 4 the rings lie at 6 and 3.3; the inner one fills gaps that thin shapes
    // leave.
    stamp(grow, 24);
    stamp(grow * 0.55, 12);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(face, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(face, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, face);
    if (thicken > 0) stamp(thicken, 12);
    cairo_mask(cr_, mask);
    cairo_pattern_destroy(face);
  }
  cairo_pattern_destroy(mask);
  return ok;
}

void Canvas::SelectFont(Font font, double size) {
  switch (font) {
    case Font::kTitle:
      cairo_select_font_face(cr_, "Cherry Bomb", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
      break;
    case Font::kText:
      cairo_select_font_face(cr_, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      break;
    case Font::kNumber:
      cairo_select_font_face(cr_, "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      break;
  }
  cairo_set_font_size(cr_, size);
}

// Measures the advance, not the inked width, and leaves the context on this font and size. Text
// therefore selects its font again after shrinking.
double Canvas::TextWidth(const std::string& text, Font font, double size) {
  SelectFont(font, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, text.c_str(), &ext);
  return ext.x_advance;
}

void Canvas::Text(const std::string& text, Font font, double size, double cx, double cy,
                  const Rgba& fill, const Rgba& outline, double outline_width, double max_width) {
  if (text.empty()) return;
  if (max_width > 0) {
    double tw = TextWidth(text, font, size);
    // Width grows in proportion to size: 200 wide at size 24 with a limit of 150 gives size 18.
    if (tw > max_width) size *= max_width / tw;
  }
  SelectFont(font, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, text.c_str(), &ext);
  cairo_font_extents_t fe;
  cairo_font_extents(cr_, &fe);
  double x = cx - ext.x_advance / 2;
  // Centres on the font's ascent and descent, not on this string's ink, so different strings share
  // a baseline. Ascent 20, descent 6 and cy 50 put it at 57.
  double y = cy + (fe.ascent - fe.descent) / 2;
  cairo_new_path(cr_);
  cairo_move_to(cr_, x, y);
  cairo_text_path(cr_, text.c_str());
  if (outline_width > 0) OutlineKeepingCounters(outline, outline_width);
  Source(fill);
  cairo_fill(cr_);
}

void Canvas::OutlineKeepingCounters(const Rgba& outline, double width) {
  cairo_path_t* glyphs = cairo_copy_path(cr_);
  // The counters (the holes of 0, 6, 8, 9, a, e...): every closed part of the outline filled
  // on its own, less the letters themselves.
  cairo_push_group_with_content(cr_, CAIRO_CONTENT_ALPHA);
  cairo_new_path(cr_);
  for (int i = 0; i < glyphs->num_data; i += glyphs->data[i].header.length) {
    const cairo_path_data_t* d = &glyphs->data[i];
    switch (d->header.type) {
      case CAIRO_PATH_MOVE_TO:
        // Fills the contour gathered so far before the next begins. For a "0" the outer contour
        // becomes a solid disc; clearing the letter's own area below then leaves just the hole.
        cairo_fill(cr_);
        cairo_move_to(cr_, d[1].point.x, d[1].point.y);
        break;
      case CAIRO_PATH_LINE_TO:
        cairo_line_to(cr_, d[1].point.x, d[1].point.y);
        break;
      case CAIRO_PATH_CURVE_TO:
        cairo_curve_to(cr_, d[1].point.x, d[1].point.y, d[2].point.x, d[2].point.y, d[3].point.x,
                       d[3].point.y);
        break;
      case CAIRO_PATH_CLOSE_PATH:
        cairo_close_path(cr_);
        break;
    }
  }
  cairo_fill(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
  cairo_append_path(cr_, glyphs);
  cairo_fill(cr_);
  cairo_pattern_t* counters = cairo_pop_group(cr_);
  // The outline outside the letters only: none inside the counters, so they stay open.
  cairo_push_group(cr_);
  cairo_append_path(cr_, glyphs);
  // The stroke straddles the contour, so half of `width` shows outside the letters and Text's fill
  // covers the inner half.
  Stroke(outline, width);
  // Works inside a group so that it erases the outline only, not the picture beneath. Popping the
  // group also restores the operator.
  cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source_rgba(cr_, 0, 0, 0, 1);
  cairo_mask(cr_, counters);
  cairo_pop_group_to_source(cr_);
  cairo_paint(cr_);
  cairo_pattern_destroy(counters);
  // Stroke used up the path, so the glyphs are put back for the fill in Text.
  cairo_append_path(cr_, glyphs);
  cairo_path_destroy(glyphs);
}

void Canvas::Paragraph(const std::string& text, Font font, double size, double x, double y,
                       double line_height, const Rgba& fill) {
  SelectFont(font, size);
  Source(fill);
  std::stringstream ss(text);
  std::string line;
  while (std::getline(ss, line)) {
    cairo_move_to(cr_, x, y);
    cairo_show_text(cr_, line.c_str());
    // An empty line draws nothing but still moves the baseline down.
    y += line_height;
  }
}

Random::Random(const std::string& seed) : state_(2166136261u) {
  // The xor and multiply wrap in unsigned arithmetic and depend on byte order, so "ab" and "ba"
  // start different sequences.
  for (unsigned char c : seed) state_ = (state_ ^ c) * 16777619u;
}

double Random::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Keeps 24 bits and divides by 2^24, so the largest result is 16777215/16777216, just below 1.
  // Each call advances the state, so adding or reordering calls changes the values that follow.
  return (state_ & 0xffffff) / 16777216.0;
}

}  // namespace assetgen
