// Synthesised sounds: short effects, voice-like calls and looping music, encoded as Ogg Vorbis
// or MP3 by the file's extension.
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
#include "tools/assetgen/writers.h"

namespace assetgen {

namespace {

constexpr int kRate = 22050;

double Midi(double note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

std::vector<double> Numbers(const std::string& list) {
  std::vector<double> out;
  std::stringstream ss(list);
  std::string v;
  while (std::getline(ss, v, ',')) out.push_back(std::atof(v.c_str()));
  return out;
}

class Track {
 public:
  Track(double seconds, bool loop)
      : data_(static_cast<size_t>(seconds * kRate), 0.0f), loop_(loop) {}
  std::vector<float>& data() { return data_; }

  void Add(long i, double v) {
    if (loop_) {
      long n = static_cast<long>(data_.size());
      i = ((i % n) + n) % n;
    } else if (i < 0 || i >= static_cast<long>(data_.size())) {
      return;
    }
    data_[i] += static_cast<float>(v);
  }

  // A note: waveform mix of sine and soft harmonics, attack/decay envelope, optional slide.
  void Note(double start, double dur, double freq, double amp, double attack, double brightness,
            double slide_to = 0, double vibrato = 0) {
    long s0 = static_cast<long>(start * kRate);
    long n = static_cast<long>(dur * kRate);
    double phase = 0;
    for (long k = 0; k < n; ++k) {
      double t = static_cast<double>(k) / kRate;
      double f = slide_to > 0 ? freq * std::pow(slide_to / freq, t / dur) : freq;
      f *= 1 + vibrato * std::sin(2 * M_PI * 5.5 * t);
      phase += 2 * M_PI * f / kRate;
      double env = t < attack ? t / attack : std::exp(-(t - attack) * 3.5 / dur);
      env *= std::fmin(1.0, (dur - t) * 60);  // no click at the end
      double v = std::sin(phase) + brightness * 0.5 * std::sin(2 * phase) +
                 brightness * 0.25 * std::sin(3 * phase);
      Add(s0 + k, amp * env * v);
    }
  }

  // Filtered noise with an envelope; `tone` 0 (dark) .. 1 (bright).
  void Noise(double start, double dur, double amp, double tone, unsigned seed) {
    Random rnd(seed);
    long s0 = static_cast<long>(start * kRate);
    long n = static_cast<long>(dur * kRate);
    double lp = 0;
    for (long k = 0; k < n; ++k) {
      double t = static_cast<double>(k) / kRate;
      double white = rnd.Next() * 2 - 1;
      lp += (white - lp) * (0.05 + 0.9 * tone);
      double env = std::fmin(1.0, t * 200) * std::exp(-t * 4.0 / dur);
      Add(s0 + k, amp * env * lp);
    }
  }

  // A sung vowel: a buzzy source through two formant resonances, with a pitch contour.
  void Vowel(double start, double dur, double f0, double f0_end, double f1, double f2, double amp) {
    long s0 = static_cast<long>(start * kRate);
    long n = static_cast<long>(dur * kRate);
    double phase = 0;
    // Two-pole resonators.
    auto coeffs = [](double f, double bw, double* a1, double* a2) {
      double r = std::exp(-M_PI * bw / kRate);
      *a1 = 2 * r * std::cos(2 * M_PI * f / kRate);
      *a2 = -r * r;
    };
    double a1, a2, b1, b2;
    coeffs(f1, 90, &a1, &a2);
    coeffs(f2, 120, &b1, &b2);
    double y1 = 0, y2 = 0, z1 = 0, z2 = 0;
    for (long k = 0; k < n; ++k) {
      double t = static_cast<double>(k) / kRate;
      double f = f0 * std::pow(f0_end / f0, t / dur) * (1 + 0.015 * std::sin(2 * M_PI * 6 * t));
      phase += f / kRate;
      phase -= std::floor(phase);
      double src = (phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);  // triangle, soft buzz
      src += 0.4 * (phase < 0.1 ? 1 : 0);
      double y = src + a1 * y1 + a2 * y2;
      y2 = y1;
      y1 = y;
      double z = src + b1 * z1 + b2 * z2;
      z2 = z1;
      z1 = z;
      double env = std::fmin(1.0, t / 0.03) * std::fmin(1.0, (dur - t) / 0.06);
      Add(s0 + k, amp * env * (y * 0.02 + z * 0.012));
    }
  }

  void Normalize(double peak) {
    double m = 1e-9;
    for (float v : data_) m = std::fmax(m, std::fabs(v));
    for (float& v : data_) v = static_cast<float>(std::tanh(v / m * 1.2) / std::tanh(1.2) * peak);
  }

 private:
  std::vector<float> data_;
  bool loop_;
};

// Looping music: chords, bass and an arpeggio over `bars` bars; every note that runs past the
// end wraps to the start so the loop is seamless.
void Music(Track& tr, const Item& item, double seconds) {
  const std::vector<double> roots = Numbers(item.Param("chords", "57,53,48,55"));
  const bool minor = item.Param("mode", "minor") == "minor";
  const int bars = static_cast<int>(item.Number("bars", 16));
  const double bar = seconds / bars;
  const double step = bar / 8;
  const double third = minor ? 3 : 4;
  const std::vector<double> arp = {0, third, 7, 12, 7, third + 12, 7, third};
  Random rnd(item.name);
  int step_index = 4;
  for (int b = 0; b < bars; ++b) {
    double root = roots[b % roots.size()];
    double t0 = b * bar;
    for (double iv : {0.0, third, 7.0}) tr.Note(t0, bar * 1.1, Midi(root + iv), 0.10, 0.25, 0.2);
    tr.Note(t0, bar * 0.5, Midi(root - 12), 0.22, 0.01, 0.6);
    tr.Note(t0 + bar * 0.5, bar * 0.5, Midi(root - 12 + 7), 0.18, 0.01, 0.6);
    for (int s = 0; s < 8; ++s) {
      double note = root + 12 + arp[(s + b) % arp.size()];
      tr.Note(t0 + s * step, step * 2.5, Midi(note), 0.07, 0.005, 0.9);
    }
    // A bell melody: a gentle walk over the chord's pentatonic notes, four notes a bar, the
    // second half of the loop answering the first an octave lower.
    static const double kPenta[5] = {0, 2, 4, 7, 9};
    for (int q = 0; q < 4; ++q) {
      step_index += static_cast<int>(rnd.Next() * 3) - 1;
      step_index = std::max(0, std::min(7, step_index));
      if (q == 3 && b % 2 == 1) continue;  // breathe at the end of every other bar
      const double note =
          root + 12 + (b >= bars / 2 ? 0 : 12) + kPenta[step_index % 5] + 12 * (step_index / 5);
      tr.Note(t0 + q * bar / 4, bar / 4 * 1.6, Midi(note), 0.07, 0.004, 0.35);
    }
    // Soft brush on the beats.
    for (int beat = 0; beat < 4; ++beat)
      tr.Noise(t0 + beat * bar / 4, 0.08, beat % 2 ? 0.05 : 0.03, 0.9, b * 4 + beat + 1);
  }
}

void Effect(Track& tr, const Item& item, double seconds) {
  const std::string kind = item.Param("kind", "chime");
  const std::vector<double> notes = Numbers(item.Param("notes", "72,76,79"));
  const double gap = item.Number("gap", 0.07);
  const unsigned seed = static_cast<unsigned>(item.name.size() * 7919 + item.line);
  if (kind == "chime") {
    for (size_t i = 0; i < notes.size(); ++i)
      tr.Note(i * gap, seconds - i * gap, Midi(notes[i]), 0.5, 0.003, item.Number("bright", 0.4));
  } else if (kind == "hit") {
    tr.Note(0, seconds, Midi(notes[0]), 0.8, 0.002, 0.8, Midi(notes[0] - 12));
    tr.Noise(0, seconds * 0.6, 0.6, item.Number("tone", 0.4), seed);
  } else if (kind == "whoosh") {
    tr.Noise(0, seconds, 0.7, 0.3, seed);
    tr.Note(0, seconds, Midi(notes[0]), 0.3, seconds * 0.3, 0.2, Midi(notes.back()));
  } else if (kind == "sparkle") {
    Random rnd(seed);
    for (int i = 0; i < 9; ++i)
      tr.Note(rnd.Range(0, seconds * 0.6), 0.25, Midi(notes[i % notes.size()] + 12), 0.25, 0.002,
              0.2);
    tr.Note(0, seconds, Midi(notes[0]), 0.25, 0.05, 0.3, Midi(notes[0] + 12));
  } else if (kind == "bubble") {
    Random rnd(seed);
    for (int i = 0; i < 6; ++i) {
      double f = Midi(notes[0] + rnd.Range(0, 10));
      tr.Note(i * seconds / 7, 0.09, f, 0.4, 0.003, 0.1, f * 1.8);
    }
  } else if (kind == "clank") {
    for (double m : {1.0, 2.76, 5.4}) tr.Note(0, seconds, Midi(notes[0]) * m, 0.35 / m, 0.001, 0.0);
    tr.Noise(0, 0.05, 0.5, 1.0, seed);
  } else if (kind == "sweep") {
    tr.Note(0, seconds, Midi(notes[0]), 0.45, 0.02, 0.5, Midi(notes.back()), 0.02);
    tr.Noise(0, seconds, 0.2, 0.7, seed);
  }
}

// Voice-like calls: syllables with vowel formants and a pitch contour per mood.
void Voice(Track& tr, const Item& item, double seconds) {
  // Each voice set has its own pitch, so the witches sound apart.
  const double kPitch[] = {330, 250, 210, 290, 190};
  const double base = kPitch[static_cast<int>(item.Number("n0", 0)) % 5];
  const std::string mood = item.Param("mood", "begin");
  struct Syl {
    double at, dur, from, to, f1, f2;
  };
  std::vector<Syl> syl;
  auto add = [&syl](const Syl& s) { syl.push_back(s); };
  const double A1 = 800, A2 = 1300, E1 = 500, E2 = 1900, O1 = 550, O2 = 900, I1 = 300, I2 = 2300;
  if (mood == "begin") {
    add({0.0, 0.18, 1.0, 1.1, E1, E2});
    add({0.22, 0.35, 1.2, 1.5, O1, O2});
  } else if (mood == "win") {
    for (int i = 0; i < 4; ++i) add({i * 0.17, 0.13, 1.5 - i * 0.06, 1.4 - i * 0.06, A1, A2});
  } else if (mood == "lose") {
    add({0.0, 0.3, 1.1, 0.95, O1, O2});
    add({0.35, 0.6, 0.95, 0.6, O1, O2});
  } else if (mood == "shout") {
    add({0.0, 0.3, 1.3, 1.6, A1, A2});
  } else {  // a skill chant: three quick syllables, the skill number changes the vowels
    int k = static_cast<int>(item.Number("n1", 0));
    double f1[] = {I1, A1, E1}, f2[] = {I2, A2, E2};
    for (int i = 0; i < 3; ++i)
      add({i * 0.14, 0.12 + (i == 2) * 0.15, 1.1 + 0.1 * i, 1.2 + 0.15 * i, f1[(i + k) % 3],
           f2[(i + k) % 3]});
  }
  for (const Syl& s : syl)
    if (s.at < seconds)
      tr.Vowel(s.at, std::fmin(s.dur, seconds - s.at), base * s.from, base * s.to, s.f1, s.f2, 0.8);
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
  lame_set_brate(gf, 48);
  lame_set_quality(gf, 5);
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
  tr.Normalize(music ? 0.6 : item.recipe == "voice" ? 0.55 : 0.8);
  const bool mp3 = path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
  return mp3 ? EncodeMp3(tr.data(), path) : EncodeVorbis(tr.data(), path, music ? 0.1 : 0.2);
}

}  // namespace assetgen
