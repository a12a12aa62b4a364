/*
 * Turns manifest items into asset files. A character map becomes a PNG strip of equal cells, each
 * glyph drawn through Canvas and then given a gradient face with cairo. A particle item becomes
 * one XML element with parameters as its attributes. Calls share no state.
 */
#include "tools/assetgen/writers.h"

#include <cairo.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/recipes.h"

namespace assetgen {

// The source is opened first, so if that fails an existing target stays as it was. An empty source
// returns false, because inserting a stream buffer that yields no characters sets failbit.
bool CopyFile(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return false;
  std::ofstream out(to, std::ios::binary);
  out << in.rdbuf();
  return static_cast<bool>(out);
}

namespace {

// The glyph drawn in an extra cell after "9": percent, separator (slash), minus, plus, times.
std::string ExtraGlyph(const std::string& role) {
  if (role == "percent") return "%";
  if (role == "separator") return "/";
  if (role == "minus") return "-";
  if (role == "plus") return "+";
  if (role == "times") return "x";
  return role;
}

}  // namespace

bool WriteCharMap(const Item& item, const std::string& path) {
  std::vector<std::string> glyphs;
  // Digits come first, so a digit's value is its cell index. The default extras make 12 cells:
  // width 20 gives a strip 240 pixels wide.
  for (char d = '0'; d <= '9'; ++d) glyphs.push_back(std::string(1, d));
  std::stringstream extras(item.Param("extra", "percent,separator"));
  std::string role;
  while (std::getline(extras, role, ',')) glyphs.push_back(ExtraGlyph(role));
  const int cw = item.width, ch = item.height;
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cw * static_cast<int>(glyphs.size()), ch);
  cairo_t* cr = cairo_create(s);
  Canvas c(cr, cw * static_cast<int>(glyphs.size()), ch);
  const Rgba top = ParamColor(item, "top", palette::kGoldLight);
  const Rgba bottom = ParamColor(item, "bottom", palette::kGold);
  const Rgba outline = ParamColor(item, "outline", palette::kInk);
  const std::string face = item.Param("font");
  const Font font = face == "title" ? Font::kTitle : face == "text" ? Font::kText : Font::kNumber;
  const double stroke = std::fmax(1.5, ch * 0.09);
  const double size = ch * item.Number("size", 1.0);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const double cx = cw * (i + 0.5), cy = ch * 0.5;
    cairo_save(cr);
    cairo_rectangle(cr, cw * static_cast<double>(i), 0, cw, ch);
    cairo_clip(cr);
    // A narrow face in a wide cell reads as digits spaced apart ("3 0 0"): such glyphs are
    // widened, up to 1.4 times, to fill most of their cell.
    double fs = size;
    double tw = c.TextWidth(glyphs[i], font, fs);
    const double room = cw - stroke * 2;
    // With cw and ch 40, stroke is 3.6 and room 32.8: a glyph 25 wide is stretched by 30.176 / 25,
    // about 1.21, and one 20 wide stops at 1.4.
    const double widen = tw > 0 ? std::fmax(1.0, std::fmin(1.4, room * 0.92 / tw)) : 1.0;
    cairo_translate(cr, cx, 0);
    cairo_scale(cr, widen, 1);
    cairo_translate(cr, -cx, 0);
    // The limit is divided by widen because the scaling now in force multiplies widths back up.
    c.Text(glyphs[i], font, size, cx, cy, palette::kWhite, outline, stroke * 2, room / widen);
    // Gradient face over the white fill.
    if (tw * widen > room) fs *= room / (tw * widen);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_new_path(cr);
    // The baseline centres the font's height on cy: ascent 30, descent 10 and cy 20 put it at 30,
    // so the text spans 0 to 40.
    cairo_move_to(cr, cx - c.TextWidth(glyphs[i], font, fs) / 2, cy + (fe.ascent - fe.descent) / 2);
    cairo_text_path(cr, glyphs[i].c_str());
    // The face a little bolder than the font, still well short of closing its holes.
    c.FillVertical(top, bottom, ch * 0.15, ch * 0.85, true);
    cairo_set_line_width(cr, ch * 0.05);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

bool WriteParticle(const Item& item, const std::string& path) {
  std::ofstream out(path);
  out << "<particles";
  for (const auto& p : item.params) {
    // Keys such as n1 are left out, while n alone or name is written.
    if (p.first.size() >= 2 && p.first[0] == 'n' && isdigit(static_cast<unsigned char>(p.first[1])))
      continue;
    out << ' ' << p.first << "=\"" << p.second << '"';
  }
  out << "/>\n";
  // A failed open leaves the stream in error, so this one test covers it too.
  return static_cast<bool>(out);
}

}  // namespace assetgen
