/*
 * Parses a particle file's XML into a ParticleConfig. ReadFromFile fetches the text and passes it
 * to ReadFromString, which checks the nesting, parses, and reads the attributes of the "particles"
 * element over the defaults. The values gather in a local config that is copied out only at the
 * end, so a failed read leaves the caller's config as it was. Absent or unreadable attributes are
 * not errors: they keep their defaults.
 */
#include "engine/resource/particleconfig.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/log.h"
#include "engine/resource/fileutils.h"
#include "engine/resource/xmlnesting.h"

namespace engine {

namespace {
using XmlNode = rapidxml::xml_node<>;

// More particles than this in one emitter is a broken file, not a design.
constexpr float kMaxParticles = 100000;

void ReadFloat(const XmlNode* node, const char* name, float* out) {
  const rapidxml::xml_attribute<>* a = node->first_attribute(name);
  if (a == nullptr) return;
  char* end = nullptr;
  float v = std::strtof(a->value(), &end);
  // end equals the start of the text when no number was read. "abc", "inf" and "nan" leave *out
  // alone, while "12px" gives 12.
  if (end != a->value() && std::isfinite(v)) *out = v;
}

void ReadColor(const XmlNode* node, const char* name, Color4F* out) {
  const rapidxml::xml_attribute<>* a = node->first_attribute(name);
  if (a == nullptr) return;
  // Starts from the present colour, so components the text leaves out keep their value: "1,0.5"
  // sets r and g only.
  float c[4] = {out->r, out->g, out->b, out->a};
  const char* p = a->value();
  for (int i = 0; i < 4 && *p; ++i) {
    char* end = nullptr;
    float v = std::strtof(p, &end);
    if (end == p || !std::isfinite(v)) break;
    c[i] = v;
    p = end;
    // The comma is optional because strtof skips leading spaces, so "1 0.5" reads like "1,0.5".
    if (*p == ',') ++p;
  }
  *out = Color4F(c[0], c[1], c[2], c[3]);
}
}  // namespace

bool ParticleConfig::ReadFromFile(const std::string& filename, ParticleConfig* config) {
  std::string text = FileUtils::SharedInstance()->GetStringFromFile(filename);
  if (text.empty()) return false;
  if (!ReadFromString(text, config)) {
    Log(LogPriority::kError, "ParticleConfig: %s is malformed", filename.c_str());
    return false;
  }
  return true;
}

bool ParticleConfig::ReadFromString(const std::string& xml, ParticleConfig* config) {
  // rapidxml writes into its input and its nodes point into it, so it gets a writable,
  // null-terminated copy that outlives doc.
  std::vector<char> text(xml.begin(), xml.end());
  text.push_back('\0');
  // Checked before parsing, since rapidxml descends into nested elements by recursion and deep
  // nesting would use up the stack.
  if (XmlNesting(text.data()) > kMaxXmlNesting) {
    Log(LogPriority::kError, "ParticleConfig: a particle file nests elements deeper than %d levels",
        kMaxXmlNesting);
    return false;
  }
  rapidxml::xml_document<> doc;
  // The parser reports malformed input by throwing; it is caught here and goes no further.
  try {
    doc.parse<0>(text.data());
  } catch (const rapidxml::parse_error&) {
    return false;
  }
  const XmlNode* n = doc.first_node("particles");
  if (n == nullptr) return false;
  ParticleConfig c;
  if (const auto* a = n->first_attribute("texture")) c.texture = a->value();
  float max_particles = static_cast<float>(c.max_particles);
  ReadFloat(n, "maxParticles", &max_particles);
  // Clamped while still a float, because converting a float outside int's range is undefined:
  // 250000 becomes 100000, -5 becomes 0 and 12.7 becomes 12.
  c.max_particles = static_cast<int>(std::clamp(max_particles, 0.0f, kMaxParticles));
  ReadFloat(n, "duration", &c.duration);
  ReadFloat(n, "emissionRate", &c.emission_rate);
  ReadFloat(n, "lifespan", &c.lifespan);
  ReadFloat(n, "lifespanVariance", &c.lifespan_variance);
  ReadFloat(n, "angle", &c.angle);
  ReadFloat(n, "angleVariance", &c.angle_variance);
  ReadFloat(n, "speed", &c.speed);
  ReadFloat(n, "speedVariance", &c.speed_variance);
  ReadFloat(n, "gravityX", &c.gravity_x);
  ReadFloat(n, "gravityY", &c.gravity_y);
  ReadFloat(n, "radialAccel", &c.radial_accel);
  ReadFloat(n, "radialAccelVariance", &c.radial_accel_variance);
  ReadFloat(n, "tangentialAccel", &c.tangential_accel);
  ReadFloat(n, "tangentialAccelVariance", &c.tangential_accel_variance);
  ReadFloat(n, "sourceVarianceX", &c.source_variance_x);
  ReadFloat(n, "sourceVarianceY", &c.source_variance_y);
  ReadFloat(n, "startSize", &c.start_size);
  ReadFloat(n, "startSizeVariance", &c.start_size_variance);
  ReadFloat(n, "endSize", &c.end_size);
  ReadFloat(n, "endSizeVariance", &c.end_size_variance);
  ReadFloat(n, "startSpin", &c.start_spin);
  ReadFloat(n, "startSpinVariance", &c.start_spin_variance);
  ReadFloat(n, "endSpin", &c.end_spin);
  ReadFloat(n, "endSpinVariance", &c.end_spin_variance);
  ReadColor(n, "startColor", &c.start_color);
  ReadColor(n, "startColorVariance", &c.start_color_variance);
  ReadColor(n, "endColor", &c.end_color);
  ReadColor(n, "endColorVariance", &c.end_color_variance);
  if (const auto* a = n->first_attribute("additive")) {
    // The comparison is exact: "TRUE" or "yes" gives false.
    c.additive = std::strcmp(a->value(), "true") == 0 || std::strcmp(a->value(), "1") == 0;
  }
  *config = c;
  return true;
}

}  // namespace engine
