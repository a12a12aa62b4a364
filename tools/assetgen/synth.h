// The sound synthesiser under the sound recipes: one mono track of samples with additive tones,
// plucked strings, filtered noise and sung syllables, and a master stage that sets loudness and
// keeps the ends from clicking.
#pragma once

#include <vector>

namespace assetgen {

constexpr int kRate = 22050;

// The frequency of a MIDI note number (69 = A 440 Hz).
double Midi(double note);

// One partial of a tone: its frequency as a multiple of the tone's, its level and how many
// times per second its level falls by e on top of the tone's own envelope.
struct Partial {
  double ratio, gain, decay;
};

// How a voice sounds apart from what it says.
struct VoiceTimbre {
  double pitch;          // speaking pitch in Hz
  double formant_scale;  // formant frequencies times this: above 1 a smaller, younger voice
  double breath;         // aspiration noise mixed into the voiced sound, 0..1
  double brightness;     // how slowly the source's harmonics fall off, 0..1
  double vibrato_rate, vibrato_depth;
  double rasp;  // random pitch wobble per glottal cycle, 0..1
};

// A syllable: an optional consonant, then a vowel whose pitch glides from `from` to `to` (as
// multiples of the voice's pitch). Consonants: 0 none, or one of "hkptsfmnlr" and 'S' for sh.
struct Syllable {
  double at, dur;
  char consonant;
  char vowel;  // a e i o u
  double from, to;
  double level = 1.0;
};

class Track {
 public:
  enum class Filter { kLow, kBand, kHigh };

  Track(double seconds, bool loop);
  std::vector<float>& data() { return data_; }

  // Adds `v` at sample `i`; a loop wraps around its end, a one-shot sound drops what is outside.
  void Add(long i, double v);
  // An additive tone: linear attack, then the level falls `decay` times by e per second (0 holds
  // it), with a short release at the end; the pitch may slide and wobble.
  void Tone(double start, double dur, double freq, double amp, const std::vector<Partial>& partials,
            double attack, double decay, double slide_to = 0, double vibrato = 0);
  // A plucked string (a delay line with a damping filter): harp, pizzicato, guitar-like notes.
  void Pluck(double start, double dur, double freq, double amp, double brightness, unsigned seed);
  // White noise through a resonant filter whose cutoff moves from `from_hz` to `to_hz`.
  void Noise(double start, double dur, double amp, Filter mode, double from_hz, double to_hz,
             double q, double attack, double decay, unsigned seed);
  // Sung or spoken syllables in a voice.
  void Say(const std::vector<Syllable>& syllables, const VoiceTimbre& voice, double amp,
           unsigned seed);
  // Sets the RMS level (linear), keeps peaks under `ceiling` with a soft limiter, and fades the
  // first and last milliseconds of a one-shot sound so it starts and ends at silence.
  void Master(double rms, double ceiling);

 private:
  void Vowel(const Syllable& s, const VoiceTimbre& voice, double amp, unsigned seed);
  void Consonant(const Syllable& s, const VoiceTimbre& voice, double amp, unsigned seed);

  std::vector<float> data_;
  bool loop_;
};

}  // namespace assetgen
