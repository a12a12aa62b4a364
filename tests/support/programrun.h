#pragma once

// Running the real program from a test: a shell command in a folder, and the size of the PNG
// screenshots it leaves.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace testsupport {

struct CommandResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

inline CommandResult RunCommand(const std::string& folder, const std::string& command) {
  CommandResult result;
  FILE* pipe = popen(("cd '" + folder + "' && " + command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

// The program's command line run in a real window under Xvfb (`window`), or headless. The X
// server's GL driver keeps allocations for the life of the process, so leaks are checked on the
// headless runs only.
inline std::string InWindowOrHeadless(const std::string& command, bool window) {
  if (!window) return command + " --headless";
  return "env -u SDL_AUDIODRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "
         "'-screen 0 1024x768x24' " +
         command;
}

// Width and height from a PNG's header, 0 x 0 when the file is not one.
inline std::pair<int, int> PngSize(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P') return {0, 0};
  auto number = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  return {number(16), number(20)};
}

}  // namespace testsupport
