/*
 * Synthesises notes, noises and voices by adding them into one mono float buffer. Tone, Pluck,
 * Noise and Vowel each render sample by sample and pass the result to Add, which wraps or drops
 * positions outside the track. Say builds speech from syllables, with consonants made by Noise or
 * Tone and vowels by a harmonic source through three resonators. Since sounds only add up, they
 * may be laid down in any order, but Master belongs last because it scales, limits and fades the
 * whole mix.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/canvas.h"

namespace assetgen {

namespace {

// Sine of a phase in cycles (0..1) from a table: the music has many thousands of notes and
// the library sine would make generation several times slower.
double FastSin(double cycles) {
  constexpr int kSize = 4096;
  static const std::vector<double> table = [] {
    // The extra entry lets the interpolation read i + 1 at the last index.
    std::vector<double> t(kSize + 1);
    for (int i = 0; i <= kSize; ++i) t[i] = std::sin(2 * M_PI * i / kSize);
    return t;
  }();
  // Taking off the floor wraps any phase, negative ones too, so callers can let theirs grow.
  const double x = (cycles - std::floor(cycles)) * kSize;
  const int i = static_cast<int>(x);
  return table[i] + (table[i + 1] - table[i]) * (x - i);
}

// A two-pole resonator with its peak gain near one: the formants of the voice.
class Resonator {
 public:
  // Changes only the coefficients and keeps the past outputs, so the filter can be retuned in the
  // middle of a sound. A wider bandwidth gives a smaller r and a shorter ring; r stays below one,
  // and the filter stable, while the bandwidth is positive.
  void Tune(double freq, double bandwidth) {
    const double r = std::exp(-M_PI * bandwidth / kRate);
    a1_ = 2 * r * std::cos(2 * M_PI * freq / kRate);
    a2_ = -r * r;
    gain_ = (1 - r) * 2;
  }
  double Step(double x) {
    const double y = gain_ * x + a1_ * y1_ + a2_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double a1_ = 0, a2_ = 0, gain_ = 0, y1_ = 0, y2_ = 0;
};

struct Formants {
  double f[3];
};

// Three resonance frequencies in Hz for a vowel, multiplied by the tract scale: 'a' at 1.18 gives
// 1003, 1475 and 3363. Any letter without a case of its own gets the last set.
Formants VowelFormants(char vowel, double scale) {
  Formants out;
  switch (vowel) {
    case 'a':
      out = {{850, 1250, 2850}};
      break;
    case 'e':
      out = {{500, 2050, 2800}};
      break;
    case 'i':
      out = {{320, 2500, 3200}};
      break;
    case 'o':
      out = {{520, 900, 2700}};
      break;
    default:
      out = {{360, 820, 2600}};
  }
  for (double& f : out.f) f *= scale;
  return out;
}

// The noisy consonants: a burst of filtered noise whose band follows the voice's tract size
// (`scaled`), or for 'h' the band of the vowel's second formant.
struct Fricative {
  char name;
  double length, level;
  Track::Filter mode;
  double from_hz, to_hz, q, attack, decay;
  bool scaled;
};

constexpr Fricative kFricatives[] = {
    {'s', 0.075, 0.5, Track::Filter::kBand, 6200, 6800, 2.5, 0.02, 8, true},
    {'S', 0.075, 0.55, Track::Filter::kBand, 2700, 3000, 2, 0.02, 8, true},
    {'f', 0.075, 0.25, Track::Filter::kHigh, 3000, 3500, 0.7, 0.01, 10, false},
    {'h', 0.05, 0.3, Track::Filter::kBand, 0, 0, 3, 0.01, 6, true},
    {'k', 0.035, 0.7, Track::Filter::kBand, 2100, 1800, 2, 0.001, 60, true},
    {'t', 0.035, 0.7, Track::Filter::kBand, 4600, 4200, 1.5, 0.001, 70, true},
    {'p', 0.035, 0.6, Track::Filter::kLow, 1400, 900, 0.8, 0.001, 70, false},
};

const Fricative* FricativeOf(char c) {
  for (const Fricative& f : kFricatives)
    if (f.name == c) return &f;
  return nullptr;
}

// Hummed consonants: the voice's pitch with only its lowest harmonics.
bool Hummed(char c) {
  return c == 'm' || c == 'n' || c == 'l' || c == 'r';
}

// Zero for no consonant or an unknown letter, so the vowel then starts at once.
double ConsonantLength(char c) {
  if (const Fricative* f = FricativeOf(c)) return f->length;
  return Hummed(c) ? 0.045 : 0;
}

}  // namespace

// Equal temperament with note 69 at 440 Hz: 57 gives 220 and 81 gives 880. Fractions are allowed
// for detuning.
double Midi(double note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

Track::Track(double seconds, bool loop)
    : data_(static_cast<size_t>(seconds * kRate), 0.0f), loop_(loop) {}

void Track::Add(long i, double v) {
  const long n = static_cast<long>(data_.size());
  if (loop_) {
    // The remainder of a negative number is negative, so n is added and the remainder taken again:
    // with n = 100, -3 becomes 97. A looping track must hold at least one sample.
    i = ((i % n) + n) % n;
  } else if (i < 0 || i >= n) {
    return;
  }
  data_[i] += static_cast<float>(v);
}

void Track::Tone(double start, double dur, double freq, double amp,
                 const std::vector<Partial>& partials, double attack, double decay, double slide_to,
                 double vibrato) {
  const long s0 = std::lround(start * kRate), n = std::lround(dur * kRate);
  if (n <= 0) return;
  // The fade-out is 30 ms, or 30% of a short note: 15 ms for one of 50 ms.
  const double release = std::fmin(0.03, dur * 0.3);
  // A constant ratio per sample makes the slide even in pitch and brings it to slide_to after n
  // samples.
  const double slide = slide_to > 0 ? std::pow(slide_to / freq, 1.0 / n) : 1.0;
  std::vector<double> phase(partials.size(), 0.0), level(partials.size(), 1.0),
      fall(partials.size());
  for (size_t p = 0; p < partials.size(); ++p) fall[p] = std::exp(-partials[p].decay / kRate);
  // Decay is a rate per second: at 5, the level falls to about 37% in 0.2 s.
  const double env_fall = std::exp(-decay / kRate);
  double f = freq, held = 1;
  for (long k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / kRate;
    const double fv = vibrato > 0 ? f * (1 + vibrato * FastSin(5.5 * t)) : f;
    // The decay starts only once the attack is over, because `held` is not touched before that.
    double env = t < attack ? t / attack : (held *= env_fall);
    env *= std::fmin(1.0, (dur - t) / release);
    double v = 0;
    for (size_t p = 0; p < partials.size(); ++p) {
      const double pf = fv * partials[p].ratio;
      level[p] *= fall[p];
      // Partials near half the sample rate would alias, so they are left out. Their level has
      // already been lowered, so one that slides back into range returns at the right strength.
      if (pf >= kRate * 0.45) continue;
      // Adding up the phase keeps the wave continuous while slide and vibrato change the
      // frequency.
      phase[p] += pf / kRate;
      v += partials[p].gain * level[p] * FastSin(phase[p]);
    }
    Add(s0 + k, amp * env * v);
    f *= slide;
  }
}

// A Karplus-Strong string: a delay line one period long is filled with noise and fed back through
// an averaging filter, which wears the high partials away first.
void Track::Pluck(double start, double dur, double freq, double amp, double brightness,
                  unsigned seed) {
  // The averaging filter delays by half a sample; an all-pass supplies the fraction so the
  // string is in tune at high notes too.
  double period = kRate / freq - 0.5;
  int length = static_cast<int>(period);
  double frac = period - length;
  // Keeps the fraction between 0.1 and 1.1, so the all-pass coefficient stays well below one: 0.05
  // would give 0.90, while 1.05 gives -0.02.
  if (frac < 0.1) --length, frac += 1;
  if (length < 2) return;
  const double c = (1 - frac) / (1 + frac);
  // Loss per trip round the string for a ring of about `dur` seconds.
  const double g = std::pow(0.001, 1.0 / (freq * std::fmax(0.05, dur)));
  std::vector<double> line(static_cast<size_t>(length));
  Random rnd(seed);
  double lp = 0;
  for (double& v : line) {
    // Brightness sets how much of the noise's treble survives: 1 leaves it raw, lower values
    // smooth it for a duller pluck.
    lp += (rnd.Range(-1, 1) - lp) * (0.2 + 0.8 * brightness);
    v = lp;
  }
  const long s0 = std::lround(start * kRate), n = std::lround(dur * kRate);
  double prev = 0, ap_x = 0, ap_y = 0;
  size_t pos = 0;
  for (long k = 0; k < n; ++k) {
    const double out = line[pos];
    const double avg = 0.5 * (out + prev);
    prev = out;
    const double ap = c * avg + ap_x - c * ap_y;
    ap_x = avg;
    ap_y = ap;
    line[pos] = g * ap;
    pos = (pos + 1) % line.size();
    const double t = static_cast<double>(k) / kRate;
    Add(s0 + k, amp * out * std::fmin(1.0, (dur - t) / 0.02));
  }
}

void Track::Noise(double start, double dur, double amp, Filter mode, double from_hz, double to_hz,
                  double q, double attack, double decay, unsigned seed) {
  const long s0 = std::lround(start * kRate), n = std::lround(dur * kRate);
  if (n <= 0) return;
  Random rnd(seed);
  // The sweep is a ratio, so both frequencies must be above zero.
  const double sweep = std::pow(to_hz / from_hz, 1.0 / n);
  const double damping = 1 / std::fmax(0.5, q);
  const double release = std::fmin(0.02, dur * 0.3);
  const double env_fall = std::exp(-decay / kRate);
  double cutoff = from_hz, low = 0, band = 0, held = 1;
  for (long k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / kRate;
    // The coefficient of a Chamberlin state-variable filter, which turns unstable near a sixth of
    // the sample rate; the cap holds the cutoff below that.
    const double fc = 2 * std::sin(M_PI * std::fmin(cutoff, kRate / 6.5) / kRate);
    const double in = rnd.Range(-1, 1);
    // The order matters: low uses the previous band, high the new low, and band the new high.
    low += fc * band;
    const double high = in - low - damping * band;
    band += fc * high;
    // Scaling the band output by the damping keeps its peak near one whatever q is.
    const double v = mode == Filter::kLow ? low : mode == Filter::kBand ? band * damping : high;
    double env = t < attack ? t / attack : (held *= env_fall);
    env *= std::fmin(1.0, (dur - t) / release);
    Add(s0 + k, amp * env * v);
    cutoff *= sweep;
  }
}

void Track::Consonant(const Syllable& s, const VoiceTimbre& voice, double amp, unsigned seed) {
  const double len = ConsonantLength(s.consonant);
  if (const Fricative* f = FricativeOf(s.consonant)) {
    const double sc = f->scaled ? voice.formant_scale : 1.0;
    const double formant = VowelFormants(s.vowel, voice.formant_scale).f[1];
    // A zero in the table stands for the vowel's second formant, which already carries the tract
    // scale.
    const double from = f->from_hz > 0 ? f->from_hz * sc : formant;
    const double to = f->to_hz > 0 ? f->to_hz * sc : formant;
    Noise(s.at, len, amp * f->level, f->mode, from, to, f->q, f->attack, f->decay, seed);
  } else if (Hummed(s.consonant)) {
    const bool liquid = s.consonant == 'l' || s.consonant == 'r';
    // The hum runs 20 ms into the vowel, and its fade-out of about that length covers the vowel's
    // onset.
    Tone(s.at, len + 0.02, voice.pitch * s.from, amp * 0.35,
         {{1, 1, 0}, {2, 0.3, 0}, {3, liquid ? 0.25 : 0.05, 0}}, 0.01, 0);
  }
}

void Track::Vowel(const Syllable& s, const VoiceTimbre& voice, double amp, unsigned seed) {
  const double onset = ConsonantLength(s.consonant);
  const long s0 = std::lround((s.at + onset) * kRate);
  // The syllable's length includes its consonant: 0.14 s with a 'k' leaves 0.105 s of vowel. If
  // nothing is left, the vowel is skipped.
  const double dur = s.dur - onset;
  const long n = std::lround(dur * kRate);
  if (n <= 0) return;
  const Formants target = VowelFormants(s.vowel, voice.formant_scale);
  Resonator res[3];
  const double bandwidth[3] = {90, 110, 160}, gain[3] = {1.0, 0.55, 0.28};
  Random rnd(seed);
  const double f_from = voice.pitch * s.from, f_to = voice.pitch * s.to;
  double phase[40] = {0}, harmonic[40];
  // Brightness flattens the fall of the harmonics: at 0.75 the tenth has a strength of about
  // 0.056.
  for (int h = 1; h <= 40; ++h) harmonic[h - 1] = 1 / std::pow(h, 2.0 - voice.brightness);
  double wobble = 0;
  // Interpolating the logarithm makes the glide even in pitch; both ends must be above zero.
  const double glide = std::log(f_to / f_from);
  for (long k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / kRate, u = t / dur;
    // Formants start lower and glide to the vowel, as a mouth opening does.
    if (k % 64 == 0) {
      const double open = std::fmin(1.0, t / 0.05);
      for (int i = 0; i < 3; ++i)
        res[i].Tune(target.f[i] * (0.75 + 0.25 * open), bandwidth[i] * voice.formant_scale);
    }
    // Smoothed noise that drifts slowly and stays within -1..1, so the rasp bends the pitch by at
    // most 6% at full strength.
    wobble += (rnd.Range(-1, 1) - wobble) * 0.02;
    double f0 = f_from * std::exp(glide * u);
    f0 *= 1 + voice.vibrato_depth * FastSin(voice.vibrato_rate * t) * std::fmin(1.0, t / 0.15) +
          voice.rasp * 0.06 * wobble;
    double src = 0;
    // A voice at 335 Hz gets 14 harmonics below the 5 kHz limit; a low one can use up to 40.
    for (int h = 1; h <= 40 && h * f0 < 5000; ++h) {
      phase[h - 1] += h * f0 / kRate;
      src += FastSin(phase[h - 1]) * harmonic[h - 1];
    }
    src += voice.breath * rnd.Range(-1, 1) * 1.5;
    double out = 0;
    // The resonators work side by side on the same source and their outputs are weighted and
    // summed.
    for (int i = 0; i < 3; ++i) out += gain[i] * res[i].Step(src);
    const double env = std::fmin(1.0, t / 0.025) * std::fmin(1.0, (dur - t) / 0.07);
    Add(s0 + k, amp * s.level * env * out);
  }
}

void Track::Say(const std::vector<Syllable>& syllables, const VoiceTimbre& voice, double amp,
                unsigned seed) {
  for (const Syllable& s : syllables) {
    // Each call takes its own seed, so the noise differs between syllables while the same starting
    // seed repeats the whole phrase exactly.
    Consonant(s, voice, amp, seed++);
    Vowel(s, voice, amp, seed++);
  }
}

void Track::Master(double rms, double ceiling) {
  const double knee = ceiling * 0.6;
  // Limiting the peaks lowers the loudness just set, so it is measured and corrected three times.
  // The result stays under the ceiling.
  for (int pass = 0; pass < 3; ++pass) {
    double sum = 0;
    for (float v : data_) sum += static_cast<double>(v) * v;
    const double now = std::sqrt(sum / std::max<size_t>(1, data_.size()));
    // A silent track has no level to scale and would divide by zero.
    if (now <= 1e-9) return;
    const double gain = rms / now;
    for (float& v : data_) {
      double x = v * gain;
      const double a = std::fabs(x);
      // Below the knee samples pass unchanged; above it they bend smoothly towards the ceiling.
      // With a ceiling of 0.85 the knee is 0.51, and 1.0 becomes about 0.81.
      if (a > knee) x = std::copysign(knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee)), x);
      v = static_cast<float>(x);
    }
  }
  // Fades would put a dip at the seam of a loop.
  if (loop_) return;
  // A 2 ms fade-in and a 40 ms fade-out bring both ends to zero, so the sound does not click. Both
  // are cut to the track's length if it is shorter.
  const size_t in = std::min(data_.size(), static_cast<size_t>(kRate * 0.002));
  const size_t out = std::min(data_.size(), static_cast<size_t>(kRate * 0.04));
  for (size_t i = 0; i < in; ++i) data_[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i)
    data_[data_.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(M_PI * i / out));
}

}  // namespace assetgen
