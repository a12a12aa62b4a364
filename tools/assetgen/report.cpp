#include "tools/assetgen/report.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/assetgen/generator.h"
#include "tools/assetgen/iconset.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/sounddecode.h"

namespace assetgen {

namespace {

// Relative luminance of an sRGB colour (0..1 channels), as contrast ratios are defined on it.
double Luminance(double r, double g, double b) {
  auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

double Contrast(double a, double b) {
  return (std::fmax(a, b) + 0.05) / (std::fmin(a, b) + 0.05);
}

// Luminance and alpha of every pixel of a surface, alpha undone.
struct Pixels {
  int w = 0, h = 0;
  std::vector<double> lum, alpha;
  explicit Pixels(cairo_surface_t* s) {
    w = cairo_image_surface_get_width(s);
    h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
      for (int x = 0; x < w; ++x) {
        const uint32_t p = row[x];
        const double a = (p >> 24) / 255.0;
        const double k = a > 0 ? 1 / (255.0 * a) : 0;
        lum.push_back(Luminance(((p >> 16) & 255) * k, ((p >> 8) & 255) * k, (p & 255) * k));
        alpha.push_back(a);
      }
    }
  }
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

// Mean luminance of the two cell shades under the props, from the board picture.
bool CellLuminances(const Manifest& manifest, double out[2]) {
  for (const Item& item : manifest.items()) {
    if (item.recipe != "boardbg") continue;
    int stand_ins = 0;
    cairo_surface_t* s = RenderItem(item, &stand_ins);
    Pixels px(s);
    cairo_surface_destroy(s);
    const double gx = item.Number("gridx"), gy = item.Number("gridy");
    for (int shade = 0; shade < 2; ++shade) {
      double sum = 0;
      int n = 0;
      const int cx = static_cast<int>(gx + shade * 78 + 39), cy = static_cast<int>(gy + 34);
      for (int y = cy - 20; y <= cy + 20; ++y)
        for (int x = cx - 20; x <= cx + 20; ++x) sum += px.lum[y * px.w + x], ++n;
      out[shade] = sum / n;
    }
    return true;
  }
  return false;
}

// Each prop drawn twice, with and without its symbol: the pixels that differ are the symbol.
// face/tile: the symbol's light face against the tile behind it; rim/tile: the median over the
// symbol's outer two pixels (outline or face, whichever is there) against the tile, the figure
// that decides whether the shape reads; tile/cell: the tile's body against the darker board cell (above 1 = lighter).
void ReportProps(const Manifest& manifest) {
  double cells[2] = {0, 0};
  const bool have_cells = CellLuminances(manifest, cells);
  std::printf("%-22s %9s %9s %9s\n", "prop", "face/tile", "rim/tile", "tile/cell");
  for (const Item& item : manifest.items()) {
    if (item.recipe != "prop") continue;
    Item bare = item;
    bare.params["symbol"] = "none";
    int stand_ins = 0;
    cairo_surface_t* full_s = RenderItem(item, &stand_ins);
    cairo_surface_t* bare_s = RenderItem(bare, &stand_ins);
    Pixels full(full_s), tile(bare_s);
    const unsigned char* fd = cairo_image_surface_get_data(full_s);
    const unsigned char* td = cairo_image_surface_get_data(bare_s);
    const int stride = cairo_image_surface_get_stride(full_s);
    std::vector<char> symbol(full.lum.size(), 0);
    for (int y = 0; y < full.h; ++y)
      for (int x = 0; x < full.w; ++x) {
        int diff = 0;
        for (int ch = 0; ch < 4; ++ch)
          diff = std::max(diff, std::abs(fd[y * stride + x * 4 + ch] - td[y * stride + x * 4 + ch]));
        symbol[y * full.w + x] = diff > 10 && tile.alpha[y * full.w + x] > 0.9;
      }
    cairo_surface_destroy(full_s);
    cairo_surface_destroy(bare_s);
    std::vector<double> under, faces, rims;
    double body = 0;
    int body_n = 0;
    for (int y = 0; y < full.h; ++y)
      for (int x = 0; x < full.w; ++x) {
        const int i = y * full.w + x;
        if (tile.alpha[i] > 0.95) body += tile.lum[i], ++body_n;
        if (!symbol[i]) continue;
        under.push_back(tile.lum[i]);
        // The edge band: symbol pixels within two pixels of the tile, as wide as an outline.
        bool edge = false;
        for (int dy = -2; dy <= 2 && !edge; ++dy)
          for (int dx = -2; dx <= 2 && !edge; ++dx) {
            const int xx = x + dx, yy = y + dy;
            edge = xx < 0 || yy < 0 || xx >= full.w || yy >= full.h || !symbol[yy * full.w + xx];
          }
        if (edge) rims.push_back(Contrast(full.lum[i], tile.lum[i]));
      }
    const double tile_l = Median(under);
    for (int i = 0; i < static_cast<int>(symbol.size()); ++i)
      if (symbol[i] && full.lum[i] > tile_l) faces.push_back(full.lum[i]);
    const double face = faces.empty() ? 0 : Contrast(Median(faces), tile_l);
    const double body_l = body_n ? body / body_n : 0;
    const double cell_l = std::max(cells[0], cells[1]);
    std::printf("%-22s %7.1f:1 %7.1f:1 ", item.name.c_str(), face, Median(rims));
    if (have_cells)
      std::printf("%8.2f%s\n", (body_l + 0.05) / (cell_l + 0.05), body_l > cell_l ? "" : " darker");
    else
      std::printf("%9s\n", "-");
  }
}

double Db(double v) {
  return 20 * std::log10(std::fmax(v, 1e-6));
}

// Share of the sound's energy in a frequency band, through a second-order band-pass.
double BandShare(const std::vector<float>& x, int rate, double lo, double hi) {
  const double f0 = std::sqrt(lo * hi), q = f0 / (hi - lo);
  const double w = 2 * M_PI * f0 / rate, alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0, band = 0, all = 1e-12;
  for (float v : x) {
    const double y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = v, y2 = y1, y1 = y;
    band += y * y;
    all += static_cast<double>(v) * v;
  }
  return band / all;
}

// Loudness, peak, where the energy sits (the share below 100 Hz, the share at 150-400 Hz and
// the RMS frequency, which tells a bright timbre from a dark one), the level of the last 2 ms
// (a click when high) and, for loops, the jump across the seam compared with the sound's own
// sample-to-sample steps.
void ReportSounds(const Manifest& manifest, const std::string& resources) {
  std::printf("\n%-30s %6s %7s %7s %6s %7s %7s %7s %s\n", "sound", "secs", "RMS dB", "peak dB",
              "<100Hz", "150-400", "mean Hz", "end dB", "seam");
  for (const Item& item : manifest.items()) {
    if (item.kind != Kind::kSound) continue;
    const std::string path = resources + "/" + item.name;
    int rate = 22050;
    const std::vector<float> x = DecodeSound(path, &rate);
    if (x.empty()) {
      std::printf("%-30s unreadable\n", item.name.c_str());
      continue;
    }
    double sum = 0, peak = 0, steps = 0, slope = 0;
    for (size_t i = 0; i < x.size(); ++i) {
      sum += static_cast<double>(x[i]) * x[i];
      peak = std::fmax(peak, std::fabs(x[i]));
      if (i) steps += std::fabs(x[i] - x[i - 1]);
      if (i) slope += static_cast<double>(x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    }
    const double mean_hz = rate / (2 * M_PI) * std::sqrt(slope / std::fmax(sum, 1e-12));
    const size_t tail = std::min<size_t>(x.size(), rate / 500);
    double end = 0;
    for (size_t i = x.size() - tail; i < x.size(); ++i) end = std::fmax(end, std::fabs(x[i]));
    std::string seam = "-";
    if (item.recipe == "music") {
      const double typical = steps / static_cast<double>(x.size() - 1);
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.1fx step", std::fabs(x.front() - x.back()) / typical);
      seam = buf;
    }
    const double low = BandShare(x, rate, 30, 100), body = BandShare(x, rate, 150, 400);
    std::printf("%-30s %6.2f %7.1f %7.1f %5.0f%% %6.0f%% %7.0f %7.1f %s\n", item.name.c_str(),
                static_cast<double>(x.size()) / rate, Db(std::sqrt(sum / x.size())), Db(peak),
                low * 100, body * 100, mean_hz, Db(end), seam.c_str());
  }
}

}  // namespace

bool WriteReport(const std::string& manifest_path, const std::string& resources) {
  Manifest manifest;
  if (!manifest.Load(manifest_path)) {
    std::fprintf(stderr, "assetgen: %s\n", manifest.error().c_str());
    return false;
  }
  const std::string dir = manifest_path.substr(0, manifest_path.rfind('/') + 1);
  IconSet::SetRoot(dir.empty() ? "." : dir);
  ReportProps(manifest);
  ReportSounds(manifest, resources);
  return true;
}

}  // namespace assetgen
