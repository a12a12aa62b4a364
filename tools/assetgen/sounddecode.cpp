/*
 * Turns a sound file into mono float samples and a sample rate, choosing the decoder by the path's
 * extension. Vorbis data goes through libvorbisfile with its channels averaged; MP3 data goes
 * through LAME's hip decoder and is then trimmed by the numbers in the encoder's tag. A file that
 * cannot be opened shows up as an empty vector, not as an error code.
 */
#include "tools/assetgen/sounddecode.h"

#include <lame/lame.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace assetgen {

namespace {

std::vector<float> DecodeOgg(const std::string& path, int* rate) {
  std::vector<float> out;
  OggVorbis_File vf;
  // On failure the caller's rate keeps the value it had.
  if (ov_fopen(path.c_str(), &vf) != 0) return out;
  const vorbis_info* vi = ov_info(&vf, -1);
  *rate = static_cast<int>(vi->rate);
  const int channels = vi->channels;
  for (;;) {
    float** pcm;
    int section;
    // The count is per channel; zero is the end and a negative value an error, and both stop the
    // loop with what was decoded so far. The buffers belong to the library, so they are copied out
    // before the next read.
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n <= 0) break;
    for (long i = 0; i < n; ++i) {
      float v = 0;
      for (int c = 0; c < channels; ++c) v += pcm[c][i];
      out.push_back(v / channels);
    }
  }
  ov_clear(&vf);
  return out;
}

std::vector<float> DecodeMp3(const std::string& path, int* rate) {
  std::vector<float> out;
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  hip_t hip = hip_decode_init();
  if (!hip) return out;
  // The decoder is given no buffer size, so there is room for 64 frames of 1152 samples.
  std::vector<short> left(1152 * 64), right(1152 * 64);
  mp3data_struct info{};
  for (size_t pos = 0; pos <= data.size(); pos += 512) {
    const size_t len = std::min<size_t>(512, data.size() - pos);
    int n = hip_decode_headers(hip, data.data() + pos, len, left.data(), right.data(), &info);
    // A call with no new bytes drains frames still queued from the last piece.
    while (n > 0) {
      for (int i = 0; i < n; ++i) out.push_back(left[i] / 32768.0f);
      n = hip_decode_headers(hip, data.data() + pos, 0, left.data(), right.data(), &info);
    }
    if (len == 0) break;
  }
  hip_decode_exit(hip);
  *rate = info.samplerate > 0 ? info.samplerate : 22050;
  // Drop the encoder's delay and padding as a gapless decoder does, by the numbers in the
  // info frame's encoder tag (twelve bits each, 21 bytes after its name).
  const std::string head(data.begin(), data.begin() + std::min<size_t>(data.size(), 512));
  const size_t tag = head.find("LAME");
  // Byte 23 is the last one read, hence the 24. Bytes 0x24 0x05 0x7A give a delay of 0x240 = 576
  // and a padding of 0x57A = 1402.
  if ((head.find("Info") != std::string::npos || head.find("Xing") != std::string::npos) &&
      tag != std::string::npos && tag + 24 <= head.size()) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(head[tag + i]); };
    const size_t delay = (byte(21) << 4) | (byte(22) >> 4);
    const size_t padding = ((byte(22) & 15) << 8) | byte(23);
    if (delay + padding < out.size()) out = std::vector<float>(out.begin() + delay, out.end() - padding);
  }
  return out;
}

}  // namespace

std::vector<float> DecodeSound(const std::string& path, int* rate) {
  const bool mp3 = path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
  return mp3 ? DecodeMp3(path, rate) : DecodeOgg(path, rate);
}

}  // namespace assetgen
