/*
 * Draws a PNG grid of spectrograms, one cell for each sound item of the manifest, with the item's
 * name beneath. WriteSoundSheet decodes a sound and hands its samples to Spectrogram, which runs
 * one windowed Fft per pixel column and colours each pixel through Heat. A sound that decodes to
 * nothing leaves its cell blank above the name and does not change the result, which reports only
 * whether the PNG was written.
 */
#include "tools/assetgen/soundsheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/sounddecode.h"

namespace assetgen {

namespace {

// Must stay a power of two for Fft. At 22050 Hz a bin is about 43 Hz wide.
constexpr int kFft = 512;
constexpr int kCellW = 320, kCellH = 110, kLabel = 22, kColumns = 4;
constexpr double kPixelsPerSecond = 200;  // one-shot sounds; a loop is squeezed into its cell
constexpr double kLowHz = 60, kHighHz = 10000;

// In-place radix-2 transform. The first loop puts the input in bit-reversed order (of 8 values, 1
// swaps with 4 and 3 with 6), and the i < j test keeps a pair from being swapped back.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Joins neighbouring transforms of half the length into one of length len, doubling until the
  // whole array is one.
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * M_PI / len);
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (size_t k = 0; k < len / 2; ++k, wk *= w) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// Level -90..0 dB to a night-to-fire colour ramp.
Rgba Heat(double db) {
  const double t = std::fmin(1.0, std::fmax(0.0, (db + 90) / 90));
  const Rgba stops[4] = {Rgba::Parse("#0a0614"), Rgba::Parse("#5a2a8a"), Rgba::Parse("#ff6a2a"),
                         Rgba::Parse("#fff6a0")};
  const double x = t * 3;
  // -45 dB gives x = 1.5, halfway between the second and third stops. The cap at 2 keeps 0 dB,
  // where x = 3, from reading past the last stop.
  const int i = std::min(2, static_cast<int>(x));
  return stops[i].Mix(stops[i + 1], x - i);
}

// The spectrogram of `x` into the box (x0, y0, w, h): time across, log frequency up.
void Spectrogram(cairo_t* cr, const std::vector<float>& x, int rate, double x0, double y0,
                 double w, double h, double width_px) {
  std::vector<std::complex<double>> buf(kFft);
  for (int col = 0; col < static_cast<int>(width_px); ++col) {
    const size_t centre = static_cast<size_t>(col / width_px * x.size());
    for (int i = 0; i < kFft; ++i) {
      // The window is centred on the column, so it hangs over both ends of the sound; signed
      // arithmetic lets those positions be recognised and read as silence.
      const long at = static_cast<long>(centre) + i - kFft / 2;
      const double v = at >= 0 && at < static_cast<long>(x.size()) ? x[at] : 0;
      // A Hann window, so the cut edges of the slice do not smear energy across the bins.
      buf[i] = v * (0.5 - 0.5 * std::cos(2 * M_PI * i / (kFft - 1)));
    }
    Fft(buf);
    for (int row = 0; row < static_cast<int>(h); ++row) {
      // The middle of the box is the geometric mean, about 775 Hz.
      const double hz = kLowHz * std::pow(kHighHz / kLowHz, 1 - (row + 0.5) / h);
      const int bin = std::min(kFft / 2 - 1, static_cast<int>(hz * kFft / rate + 0.5));
      // A full-scale sine under the Hann window peaks near kFft / 4, so it reads about 0 dB. The
      // floor of 1e-6 below keeps silence out of the logarithm.
      const double mag = std::abs(buf[bin]) / (kFft / 4.0);
      const Rgba c = Heat(20 * std::log10(std::fmax(mag, 1e-6)));
      cairo_set_source_rgb(cr, c.r, c.g, c.b);
      cairo_rectangle(cr, x0 + col, y0 + row, 1, 1);
      cairo_fill(cr);
    }
  }
  cairo_rectangle(cr, x0 + width_px, y0, w - width_px, h);
  cairo_set_source_rgb(cr, 0.1, 0.08, 0.15);
  cairo_fill(cr);
}

}  // namespace

bool WriteSoundSheet(const Manifest& manifest, const std::string& resources,
                     const std::string& path) {
  std::vector<const Item*> sounds;
  for (const Item& item : manifest.items())
    if (item.kind == Kind::kSound) sounds.push_back(&item);
  // Rounds up: five sounds need two rows.
  const int rows = static_cast<int>((sounds.size() + kColumns - 1) / kColumns);
  const int width = kColumns * (kCellW + 10) + 10, height = 50 + rows * (kCellH + kLabel + 10);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(s);
  Canvas c(cr, width, height);
  c.Source(Rgba::Parse("#2a2438"));
  cairo_paint(cr);
  c.Text("sounds: spectrograms 60 Hz - 10 kHz (log), 200 px a second; loops squeezed to fit",
         Font::kText, 18, width / 2.0, 25, palette::kGoldLight, palette::kInk, 0);
  for (size_t i = 0; i < sounds.size(); ++i) {
    const Item& item = *sounds[i];
    const double x0 = 10 + (i % kColumns) * (kCellW + 10);
    const double y0 = 50 + (i / kColumns) * (kCellH + kLabel + 10);
    int rate = 22050;
    const std::vector<float> x = DecodeSound(resources + "/" + item.name, &rate);
    if (!x.empty()) {
      // A sound of 0.8 s takes 160 pixels; past 1.6 s the cell is full and time is compressed
      // instead.
      const double px = std::fmin(kCellW, x.size() * kPixelsPerSecond / rate);
      Spectrogram(cr, x, rate, x0, y0, kCellW, kCellH, item.recipe == "music" ? kCellW : px);
    }
    c.Text(item.name, Font::kNumber, 13, x0 + kCellW / 2.0, y0 + kCellH + 11, palette::kWhite,
           palette::kInk, 0, kCellW);
  }
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace assetgen
