// The sound recipes: short effects, the witches' voice calls and looping music, synthesised
// and encoded as Ogg Vorbis or MP3 by the file's extension.
#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/synth.h"
#include "tools/assetgen/writers.h"

namespace assetgen {

namespace {

std::vector<double> Numbers(const std::string& list) {
  std::vector<double> out;
  std::stringstream ss(list);
  std::string v;
  while (std::getline(ss, v, ',')) out.push_back(std::atof(v.c_str()));
  return out;
}

using Filter = Track::Filter;

// Instruments shared by the effects and the music.
const std::vector<Partial> kBell = {
    {1, 1, 2.5}, {2.0, 0.5, 3.5}, {2.76, 0.35, 5}, {5.4, 0.18, 8}, {8.93, 0.08, 12}};
const std::vector<Partial> kBrass = {{1, 1, 0},    {2, 0.75, 0},  {3, 0.55, 0.5},
                                     {4, 0.4, 1},  {5, 0.28, 1.5}, {6, 0.18, 2},
                                     {7, 0.11, 3}, {8, 0.07, 4}};
const std::vector<Partial> kFlute = {{1, 1, 0}, {2, 0.22, 0}, {3, 0.08, 0}};
const std::vector<Partial> kPad = {{1, 1, 0}, {2.003, 0.4, 0}, {3, 0.14, 0}, {0.998, 0.6, 0}};
// A low note's partials carry its body up to 150-400 Hz, where phone speakers play.
const std::vector<Partial> kBass = {{1, 0.7, 0}, {2, 1, 1}, {3, 0.6, 2}, {4, 0.35, 3}};
const std::vector<Partial> kThump = {{1, 1, 0}, {2, 0.55, 8}, {3, 0.3, 14}};
// A struck steel blade: inharmonic partials that ring at different lengths.
const std::vector<Partial> kSteel = {
    {1, 1, 7}, {1.48, 0.7, 9}, {2.19, 0.55, 12}, {2.95, 0.4, 15}, {3.61, 0.3, 19}, {4.87, 0.2, 24}};

// A metal clank: a noise tick and a short inharmonic ring around `freq`.
void Clank(Track& tr, double at, double freq, double amp, unsigned seed) {
  tr.Noise(at, 0.03, amp * 0.8, Filter::kBand, 3500, 3000, 1.5, 0.0005, 90, seed);
  tr.Tone(at, 0.25, freq, amp * 0.5, kSteel, 0.001, 10);
}

// One bright magic twinkle: a high bell note.
void Twinkle(Track& tr, double at, double note, double amp) {
  tr.Tone(at, 0.35, Midi(note), amp, {{1, 1, 8}, {2.76, 0.3, 14}}, 0.002, 4);
}

void Effect(Track& tr, const Item& item, double seconds) {
  const std::string kind = item.Param("kind");
  const std::vector<double> notes = Numbers(item.Param("notes", "72"));
  const double gap = item.Number("gap", 0.08);
  const unsigned seed = static_cast<unsigned>(item.name.size() * 7919 + item.line);
  Random rnd(seed);
  if (kind == "tick") {
    // A wooden tap for menu presses.
    tr.Tone(0, seconds, Midi(notes[0]), 0.8, {{1, 1, 30}, {2.7, 0.4, 60}}, 0.001, 25);
    tr.Noise(0, 0.012, 0.5, Filter::kBand, 3000, 2500, 1.5, 0.0005, 120, seed);
  } else if (kind == "blade") {
    // The knife: an air swish that ends in a ringing steel hit with a thud under it.
    tr.Noise(0, 0.12, 0.35, Filter::kBand, 1200, 5200, 2.5, 0.05, 2, seed);
    const double hit = 0.08;
    tr.Noise(hit, 0.02, 0.4, Filter::kBand, 5000, 4000, 1.2, 0.001, 150, seed + 1);
    tr.Tone(hit, seconds - hit, Midi(notes[0]), 0.5, kSteel, 0.001, 5);
    tr.Tone(hit, 0.12, 260, 0.7, kThump, 0.002, 25, 170);
  } else if (kind == "impact") {
    // A body blow: a punch of 150-400 Hz under a short crack.
    tr.Noise(0, 0.02, 0.7, Filter::kBand, 2600, 2200, 1.2, 0.0005, 120, seed);
    tr.Tone(0, seconds, Midi(notes[0]), 1.0, kThump, 0.002, 12, Midi(notes[0] - 7));
    tr.Noise(0, seconds * 0.6, 0.6, Filter::kLow, 1400, 350, 0.9, 0.002, 10, seed + 1);
  } else if (kind == "explosion") {
    // A crack, a boom whose body sits at 150-300 Hz, a darkening rumble and falling debris.
    tr.Noise(0, 0.04, 1.0, Filter::kBand, 3200, 2000, 1, 0.0005, 60, seed);
    tr.Tone(0, seconds * 0.7, Midi(notes[0]), 1.0, kThump, 0.003, 5, Midi(notes[0] - 10));
    tr.Noise(0, seconds, 0.9, Filter::kLow, 2600, 260, 1.2, 0.004, 3.5, seed + 1);
    for (int i = 0; i < 7; ++i)
      tr.Noise(rnd.Range(0.15, seconds * 0.8), 0.02, 0.25, Filter::kBand, rnd.Range(1500, 4000),
               1500, 3, 0.001, 120, seed + 2 + i);
  } else if (kind == "coin") {
    // Square-ish bright notes, the first cut short: the classic pick-up.
    for (size_t i = 0; i < notes.size(); ++i)
      tr.Tone(i * gap, i + 1 < notes.size() ? gap * 1.1 : seconds - i * gap, Midi(notes[i]), 0.5,
              {{1, 1, 4}, {3, 0.33, 6}, {5, 0.2, 8}, {7, 0.14, 10}}, 0.002, 3);
    if (item.Number("sparkle") > 0)
      for (int i = 0; i < 5; ++i)
        Twinkle(tr, notes.size() * gap + i * 0.05, notes.back() + 12 + rnd.Range(-3, 5), 0.12);
  } else if (kind == "chain") {
    // Handcuffs: a rattle of chain links.
    for (int i = 0; i < 5; ++i)
      Clank(tr, i * seconds / 7 + rnd.Range(0, 0.02), Midi(notes[0] + rnd.Range(-2, 3)),
            0.6 - i * 0.08, seed + i);
  } else if (kind == "latch") {
    // A lock: the shackle's click and the bolt's clack, then a faint ring of the body.
    tr.Noise(0, 0.015, 0.9, Filter::kBand, 3800, 3400, 2, 0.0005, 150, seed);
    tr.Noise(0.07, 0.025, 1.0, Filter::kBand, 1800, 1500, 1.5, 0.0005, 100, seed + 1);
    tr.Tone(0.07, seconds - 0.07, Midi(notes[0]), 0.35, kSteel, 0.001, 8);
    tr.Tone(0.07, 0.08, 300, 0.5, kThump, 0.002, 30);
    if (notes.size() > 1) tr.Tone(0.16, seconds - 0.16, Midi(notes[1]), 0.4, kBell, 0.004, 2);
  } else if (kind == "keys") {
    // The key: a jingle of small keys and a twinkle up.
    for (int i = 0; i < 6; ++i)
      Clank(tr, rnd.Range(0, 0.25), Midi(notes[0] + rnd.Range(0, 7)), 0.3, seed + i);
    for (size_t i = 1; i < notes.size(); ++i) Twinkle(tr, 0.2 + i * 0.07, notes[i], 0.3);
  } else if (kind == "book") {
    // The book: two page flicks and a rising shimmer of magic.
    for (int i = 0; i < 2; ++i)
      tr.Noise(i * 0.06, 0.06, 0.6, Filter::kBand, 1500, 3500, 1.5, 0.005, 20, seed + i);
    tr.Tone(0.08, seconds - 0.08, Midi(notes[0]), 0.35, kFlute, 0.1, 3, Midi(notes[0] + 12),
            0.01);
    for (size_t i = 1; i < notes.size(); ++i) Twinkle(tr, 0.1 + i * 0.08, notes[i], 0.28);
  } else if (kind == "bubble") {
    // The potion: a cork pop, then bubbles rising in pitch.
    tr.Tone(0, 0.06, 380, 0.8, kThump, 0.001, 40, 700);
    for (int i = 0; i < 6; ++i) {
      const double f = Midi(notes[0] + rnd.Range(0, 10));
      tr.Tone(0.06 + i * seconds / 8, 0.08, f, 0.5, kFlute, 0.003, 20, f * 1.9);
    }
  } else if (kind == "chest") {
    // A chest: a creaking lid, the thump of it falling open and a burst of sparkles.
    tr.Noise(0, 0.35, 0.5, Filter::kBand, 420, 900, 12, 0.05, 2, seed);
    tr.Tone(0.35, 0.2, 220, 0.7, kThump, 0.002, 18, 150);
    for (size_t i = 0; i < notes.size() * 2; ++i)
      Twinkle(tr, 0.4 + i * 0.06, notes[i % notes.size()] + 12 * (i / notes.size()), 0.25);
  } else if (kind == "sweep") {
    // The board shuffling: a swirl of air rising and falling and a sliding tone.
    tr.Noise(0, seconds, 0.6, Filter::kBand, 500, 3000, 3, seconds * 0.5, 1, seed);
    tr.Tone(0, seconds, Midi(notes[0]), 0.3, kFlute, 0.05, 1, Midi(notes.back()), 0.02);
  } else if (kind == "fanfare") {
    // A small brass fanfare; the last note holds (and sags when the phrase is a sad one).
    const bool sad = item.Number("sad") > 0;
    for (size_t i = 0; i < notes.size(); ++i) {
      const bool last = i + 1 == notes.size();
      const double dur = last ? seconds - i * gap : gap * 0.9;
      tr.Tone(i * gap, dur, Midi(notes[i]), 0.5, kBrass, 0.03, last ? 1.5 : 0,
              last && sad ? Midi(notes[i] - 1.5) : 0, last ? 0.012 : 0.004);
      if (!sad) tr.Noise(i * gap, 0.03, 0.15, Filter::kHigh, 6000, 6000, 0.7, 0.001, 60, seed + i);
    }
  } else if (kind == "harp") {
    // A harp glissando upwards, each string left to ring.
    for (size_t i = 0; i < notes.size(); ++i)
      tr.Pluck(i * gap, seconds - i * gap, Midi(notes[i]), 0.6, 0.7, seed + i);
  } else {  // bell: a struck chord of bells over a soft pad
    for (size_t i = 0; i < notes.size(); ++i)
      tr.Tone(i * gap, seconds - i * gap, Midi(notes[i]), 0.4, kBell, 0.003, 1.5);
    tr.Tone(0, seconds, Midi(notes[0] - 12), 0.2, kPad, 0.25, 1.2);
  }
}

// The five witches' voices: one pitch, vocal tract, breath and manner each.
const VoiceTimbre kVoices[5] = {
    {335, 1.18, 0.05, 0.75, 6.0, 0.012, 0.05},  // the ice witch: young and bright
    {262, 1.07, 0.20, 0.50, 5.0, 0.020, 0.00},  // soft and breathy
    {215, 1.00, 0.08, 0.85, 4.5, 0.008, 0.35},  // strong, with a rasp
    {292, 1.10, 0.06, 0.95, 7.0, 0.026, 0.10},  // fiery, quick vibrato
    {186, 0.94, 0.30, 0.40, 3.5, 0.015, 0.15},  // dark and low
};

// Each witch's words per mood, a syllable per space: an optional consonant, then a vowel.
const char* const kWords[5][7] = {
    {"le ko", "a ha ha ha", "a u", "ya", "ki ra ri", "pi ko na", "fu ri ka"},
    {"ha i", "u fu fu fu", "o o", "ha", "mi na re", "la la ri", "so ma ne"},
    {"ta ka", "ha ha ha ha", "u u", "ta", "ka ru ta", "ko ro sa", "ra ku ta"},
    {"ho le", "a ha ha ha", "a a", "ha", "fa ri ta", "ho na ri", "pa ku ra"},
    {"mu ha", "fu fu fu fu", "o u", "ha", "mo ru na", "Sa ma ra", "nu ko Sa"},
};

std::vector<Syllable> Words(const std::string& words, const std::vector<Syllable>& shape) {
  std::vector<Syllable> out;
  std::stringstream ss(words);
  std::string w;
  for (size_t i = 0; ss >> w && i < shape.size(); ++i) {
    Syllable s = shape[i];
    s.consonant = w.size() > 1 ? w[0] : 0;
    s.vowel = w.back();
    out.push_back(s);
  }
  return out;
}

// Voice calls: a witch's words with the melody and timing of the mood.
void Voice(Track& tr, const Item& item, double seconds) {
  const int witch = static_cast<int>(item.Number("n0", 0)) % 5;
  const std::string mood = item.Param("mood", "begin");
  std::vector<Syllable> shape;
  int words = 0;
  if (mood == "begin") {
    shape = {{0.0, 0.2, 0, 'a', 1.0, 1.08}, {0.24, 0.4, 0, 'a', 1.2, 1.45}};
  } else if (mood == "win") {
    words = 1;
    for (int i = 0; i < 4; ++i)
      shape.push_back({i * 0.17, 0.15, 0, 'a', 1.55 - i * 0.07, 1.45 - i * 0.07, 1 - i * 0.1});
  } else if (mood == "lose") {
    words = 2;
    shape = {{0.0, 0.32, 0, 'a', 1.1, 0.95}, {0.36, 0.6, 0, 'a', 0.95, 0.62, 0.8}};
  } else if (mood == "shout") {
    words = 3;
    shape = {{0.0, seconds - 0.02, 0, 'a', 1.3, 1.65}};
  } else {
    words = 4 + static_cast<int>(item.Number("n1", 0)) % 3;
    shape = {{0.0, 0.14, 0, 'a', 1.1, 1.15},
             {0.15, 0.14, 0, 'a', 1.2, 1.3},
             {0.3, seconds - 0.32, 0, 'a', 1.35, 1.6}};
  }
  tr.Say(Words(kWords[witch][words], shape), kVoices[witch], 0.5, item.line * 31u);
}

// Looping music in four sections of equal length: the theme, the theme with drums and a
// counter-melody, a quieter middle on its own chords, and the theme up an octave closing
// with a drum fill that leads back to the start. Notes that run past the end wrap to the
// start, so the seam is as smooth as any other bar line.
void Music(Track& tr, const Item& item, double seconds) {
  const std::vector<double> theme = Numbers(item.Param("chords", "57,53,48,55"));
  const std::vector<double> middle = Numbers(item.Param("middle", "53,55,52,57"));
  const bool minor = item.Param("mode", "minor") == "minor";
  const int bars = std::max(4, static_cast<int>(item.Number("bars", 32)) / 4 * 4);
  const double bar = seconds / bars, beat = bar / 4;
  const double third = minor ? 3 : 4;
  static const double kPenta[5] = {0, 2, 4, 7, 9};
  Random rnd(item.name);
  // The theme's melody, chosen once so every return of it is the same tune.
  std::vector<int> tune;
  int step = 5;
  for (int i = 0; i < bars / 4 * 4; ++i) {
    step = std::max(0, std::min(9, step + static_cast<int>(rnd.Next() * 3) - 1));
    tune.push_back(step);
  }
  unsigned seed = 1;
  for (int b = 0; b < bars; ++b) {
    const int section = b * 4 / bars;
    const int in_section = b % (bars / 4);
    const bool mid = section == 2;
    const double root = mid ? middle[in_section % middle.size()] : theme[in_section % theme.size()];
    const double t0 = b * bar;
    // Pad chord, softer and higher in the middle.
    for (double iv : {0.0, third, 7.0})
      tr.Tone(t0, bar * 1.05, Midi(root + iv + (mid ? 12 : 0)), mid ? 0.05 : 0.07, kPad, 0.3, 0);
    // Bass: on the beats of the theme, driving eighths in the louder sections, long notes in
    // the middle.
    if (mid) {
      tr.Tone(t0, bar, Midi(root - 12), 0.16, kBass, 0.02, 0.5);
    } else {
      const int hits = section == 0 ? 2 : 8;
      for (int h = 0; h < hits; ++h) {
        const double note = root - 12 + (hits == 2 && h == 1 ? 7 : 0);
        tr.Tone(t0 + h * bar / hits, bar / hits * 0.9, Midi(note), 0.16, kBass, 0.005, 2);
      }
    }
    // Arpeggio: plucked eighths in the theme, slow harp quarters in the middle.
    const std::vector<double> arp = {0, third, 7, 12, 7, third + 12, 7, third};
    const int notes = mid ? 4 : 8;
    for (int s = 0; s < notes; ++s)
      tr.Pluck(t0 + s * bar / notes, bar / notes * 3, Midi(root + 12 + arp[(s * (mid ? 2 : 1) + b) % 8]),
               mid ? 0.16 : 0.11, mid ? 0.5 : 0.8, seed++);
    // Melody: the tune over the chord's pentatonic notes; in the middle a slower answer.
    const int per_bar = mid ? 2 : 4;
    for (int q = 0; q < per_bar; ++q) {
      if (!mid && q == 3 && in_section % 2 == 1) continue;  // breathe every other bar
      const int idx = (in_section * 4 + q * (mid ? 2 : 1)) % static_cast<int>(tune.size());
      const int degree = mid ? 9 - tune[idx] : tune[idx];
      const double note = root + 12 + (section == 3 ? 12 : 0) + kPenta[degree % 5] + 12 * (degree / 5);
      tr.Tone(t0 + q * bar / per_bar, bar / per_bar * 1.3, Midi(note), mid ? 0.09 : 0.1, kFlute,
              0.02, 1.2, 0, 0.006);
      if (section == 1 && q % 2 == 0)
        tr.Tone(t0 + q * beat + beat, beat * 1.8, Midi(note - 5), 0.05, kBell, 0.004, 2);
    }
    // Drums: brushes throughout the theme, kick and clap once it has come round, a shaker in
    // the middle and a fill into the loop's start.
    for (int e = 0; e < 8; ++e) {
      const double at = t0 + e * beat / 2;
      if (mid) {
        if (e % 2 == 1) tr.Noise(at, 0.06, 0.05, Filter::kHigh, 6000, 6000, 0.7, 0.01, 40, seed++);
        continue;
      }
      tr.Noise(at, 0.05, e % 2 ? 0.05 : 0.035, Filter::kHigh, 7000, 7000, 0.7, 0.001, 60, seed++);
      if (section == 0) continue;
      if (e == 0 || e == 4) tr.Tone(at, 0.18, 150, 0.45, kThump, 0.002, 22, 70);
      if (e == 2 || e == 6)
        tr.Noise(at, 0.12, 0.3, Filter::kBand, 1800, 1500, 1.2, 0.001, 25, seed++);
    }
    if (b == bars - 1)
      for (int f = 0; f < 4; ++f)
        tr.Noise(t0 + 3 * beat + f * beat / 4, 0.08, 0.2 + 0.05 * f, Filter::kBand, 1600 + 200 * f,
                 1500, 1.2, 0.001, 30, seed++);
  }
}

bool EncodeVorbis(const std::vector<float>& pcm, const std::string& path, double quality) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, kRate, static_cast<float>(quality)) != 0) {
    std::fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "assetgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 20261223);
  ogg_packet header, comm, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comm);
  ogg_stream_packetin(&os, &code);
  ogg_page og;
  while (ogg_stream_flush(&os, &og)) {
    std::fwrite(og.header, 1, og.header_len, f);
    std::fwrite(og.body, 1, og.body_len, f);
  }
  size_t pos = 0;
  bool eos = false;
  while (!eos) {
    size_t chunk = std::min<size_t>(1024, pcm.size() - pos);
    if (chunk == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(chunk));
      for (size_t i = 0; i < chunk; ++i) buf[0][i] = pcm[pos + i];
      vorbis_analysis_wrote(&vd, static_cast<int>(chunk));
      pos += chunk;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (!eos && ogg_stream_pageout(&os, &og)) {
          std::fwrite(og.header, 1, og.header_len, f);
          std::fwrite(og.body, 1, og.body_len, f);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
    if (chunk == 0 && !eos) {
      while (ogg_stream_flush(&os, &og)) {
        std::fwrite(og.header, 1, og.header_len, f);
        std::fwrite(og.body, 1, og.body_len, f);
      }
      eos = true;
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return std::fclose(f) == 0;
}

bool EncodeMp3(const std::vector<float>& pcm, const std::string& path) {
  lame_global_flags* gf = lame_init();
  lame_set_in_samplerate(gf, kRate);
  lame_set_out_samplerate(gf, kRate);
  lame_set_num_channels(gf, 1);
  lame_set_mode(gf, MONO);
  // 64 kbit/s: at 48 a frame is too small to hold the info frame below.
  lame_set_brate(gf, 64);
  lame_set_quality(gf, 5);
  // The info frame tells decoders the encoder's delay and padding, so a looping track plays
  // without a gap at the seam where the decoder honours it.
  lame_set_bWriteVbrTag(gf, 1);
  if (lame_init_params(gf) < 0) {
    lame_close(gf);
    return false;
  }
  std::vector<short> samples(pcm.size());
  for (size_t i = 0; i < pcm.size(); ++i)
    samples[i] = static_cast<short>(std::lround(std::fmax(-1, std::fmin(1, pcm[i])) * 32000));
  std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200);
  int n = lame_encode_buffer(gf, samples.data(), samples.data(), static_cast<int>(samples.size()),
                             out.data(), static_cast<int>(out.size()));
  int tail = n >= 0 ? lame_encode_flush(gf, out.data() + n, static_cast<int>(out.size()) - n) : -1;
  if (n >= 0 && tail >= 0) {
    unsigned char info[2880];
    const size_t length = lame_get_lametag_frame(gf, info, sizeof info);
    if (length > 0 && length <= static_cast<size_t>(n + tail)) std::copy(info, info + length, out.begin());
  }
  lame_close(gf);
  if (n < 0 || tail < 0) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fwrite(out.data(), 1, static_cast<size_t>(n + tail), f);
  return std::fclose(f) == 0;
}

}  // namespace

bool WriteSound(const Item& item, const std::string& path) {
  const bool music = item.recipe == "music";
  Track tr(item.seconds, music);
  if (music) {
    Music(tr, item, item.seconds);
  } else if (item.recipe == "voice") {
    Voice(tr, item, item.seconds);
  } else {
    Effect(tr, item, item.seconds);
  }
  // Effects and voices share one loudness (RMS -16 dBFS); the music sits 6 dB under them.
  tr.Master(music ? 0.079 : 0.158, 0.85);
  const bool mp3 = path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
  return mp3 ? EncodeMp3(tr.data(), path) : EncodeVorbis(tr.data(), path, music ? 0.1 : 0.2);
}

}  // namespace assetgen
