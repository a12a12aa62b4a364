// configtool encode SOURCE.xml OUT   writes the encoded configuration file OUT from SOURCE.xml
// configtool decode FILE             prints the configuration document inside FILE
// Both refuse a configuration that the game would refuse, naming the fault.
#include <rapidxml/rapidxml.hpp>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/config.h"
#include "data/configencoding.h"

namespace {

// An empty file is not a failure: it gives true and an empty text.
bool ReadFile(const char* path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  *text = buffer.str();
  return true;
}

constexpr char kUsage[] =
    "usage: configtool encode SOURCE.xml OUT\n"
    "       configtool decode FILE\n";

// Checks the source with the loader before the output path is used, so a refused document writes
// nothing.
int Encode(const char* source_path, const char* out_path) {
  std::string source;
  if (!ReadFile(source_path, &source)) {
    std::fprintf(stderr, "configtool: cannot read %s\n", source_path);
    return 1;
  }
  if (!config::LoadConfigSource(source.data(), source.size())) {
    std::fprintf(stderr, "configtool: %s: %s\n", source_path, config::last_error().c_str());
    return 1;
  }
  // rapidxml parses in place: it changes the buffer, needs a closing zero and keeps pointers into
  // it. Hence a copy, declared before doc so that it outlives the nodes.
  std::vector<char> text(source.begin(), source.end());
  text.push_back('\0');
  rapidxml::xml_document<char> doc;
  doc.parse<0>(text.data());  // already parsed once above, so it cannot fail here
  if (!config::EncodeConfigXml(out_path, doc, config::kConfigKey)) {
    std::fprintf(stderr, "configtool: cannot write %s\n", out_path);
    return 1;
  }
  return 0;
}

// Loads the file once for its checks and error message, then decodes it again with the same key to
// get the text itself.
int Decode(const char* path) {
  std::string file;
  if (!ReadFile(path, &file)) {
    std::fprintf(stderr, "configtool: cannot read %s\n", path);
    return 1;
  }
  if (!config::LoadConfigFile(file.data(), file.size(), config::kConfigKey)) {
    std::fprintf(stderr, "configtool: %s: %s\n", path, config::last_error().c_str());
    return 1;
  }
  std::string inner;
  if (!config::DecodeConfigFile(file.data(), file.size(), config::kConfigKey, &inner)) return 1;
  // Written by length, so a zero byte would not cut the output short.
  std::fwrite(inner.data(), 1, inner.size(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // argc counts the program name, so encode with its two paths makes 4. The exit status is 2 for a
  // wrong command line and 1 for a failed command.
  if (argc == 4 && std::strcmp(argv[1], "encode") == 0) return Encode(argv[2], argv[3]);
  if (argc == 3 && std::strcmp(argv[1], "decode") == 0) return Decode(argv[2]);
  std::fputs(kUsage, stderr);
  return 2;
}
