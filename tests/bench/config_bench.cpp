// What the start of the game pays for its configuration and what a stored value costs.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "data/config.h"
#include "data/configencoding.h"
#include "data/readerwriter.h"

namespace {

std::string ShippedFile() {
  std::ifstream in(std::string(COVEN_RESOURCES_DIR) + "/game_config_.xml", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Decoding and reading the whole shipped configuration, as the game does once at start.
void BM_LoadConfigFile(benchmark::State& state) {
  const std::string file = ShippedFile();
  for (auto _ : state) {
    bool loaded = config::LoadConfigFile(file.data(), file.size(), config::kConfigKey);
    benchmark::DoNotOptimize(loaded);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
  state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_LoadConfigFile)->Unit(benchmark::kMicrosecond);

void BM_KeyedBase64Decode(benchmark::State& state) {
  std::string bytes(static_cast<size_t>(state.range(0)), 'x');
  std::vector<char> text(config::Base64EncodedSize(static_cast<int>(bytes.size())));
  config::Base64Encode(text.data(), bytes.data(), static_cast<int>(bytes.size()),
                       config::kConfigKey);
  std::vector<char> out(bytes.size());
  for (auto _ : state) {
    int n = config::Base64Decode(out.data(), static_cast<int>(out.size()), text.data(),
                                 config::kConfigKey);
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_KeyedBase64Decode)->Arg(1 << 10)->Arg(1 << 15);

// One stored-integer read as every getter of the saved progress does it.
void BM_LoadStoredInteger(benchmark::State& state) {
  ReaderWriter::SaveIntegerToXML("kCoinName", 12345);
  for (auto _ : state) benchmark::DoNotOptimize(ReaderWriter::LoadIntegerFromXML("kCoinName", 0));
}
BENCHMARK(BM_LoadStoredInteger);

}  // namespace

BENCHMARK_MAIN();
