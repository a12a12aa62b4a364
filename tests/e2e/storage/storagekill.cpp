// Kills a child that saves the settings through the file backend, again and again at random
// moments, and after every kill checks what the next start of the game would find: the settings
// load, they are never older than the last save that completed, and once two saves have
// completed there is a backup.
//   storage_kill [--kills N] [--seed S] DIR
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/storage/filestoragebackend.h"
#include "engine/storage/storedsettings.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char kProgress[] = "progress";

// The child: from what is stored, saves progress + 1, + 2, ... for ever, as the game does
// (values set in the stored settings, then a flush), and writes each number to `report` once
// its save has completed.
[[noreturn]] void SaveForEver(const std::string& path, int report) {
  engine::StoredSettings* settings = engine::StoredSettings::SharedInstance();
  settings->set_backend(std::make_unique<engine::FileStorageBackend>(path));
  long progress = std::atol(settings->GetStringForKey(kProgress, "0").c_str());
  for (;;) {
    ++progress;
    settings->SetStringForKey(kProgress, std::to_string(progress));
    // As many values as the game keeps, changing with every save.
    for (int k = 0; k < 40; ++k)
      settings->SetStringForKey("key " + std::to_string(k), std::to_string(progress * k));
    if (!settings->Flush()) _exit(3);
    if (write(report, &progress, sizeof progress) != sizeof progress) _exit(4);
  }
}

// What a start of the game finds after a kill; an empty text when it is all as it must be.
std::string Check(const std::string& path, long completed) {
  engine::StorageBackend::Values values;
  if (!engine::FileStorageBackend(path).Load(&values)) return "the settings do not load";
  const long stored = std::atol(values[kProgress].c_str());
  // The save under way when the child died may have completed without being reported.
  if (stored < completed || stored > completed + 1) {
    return "progress " + std::to_string(stored) + " after " + std::to_string(completed) +
           " completed saves";
  }
  if (completed >= 2) {
    std::string text;
    FILE* file = std::fopen((path + ".bak").c_str(), "rb");
    if (file == nullptr) return "no backup after " + std::to_string(completed) + " saves";
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    if (!engine::FileStorageBackend::Parse(text, &values)) return "the backup is damaged";
  }
  if (fs::exists(path + ".bad")) return "a settings file was found damaged";
  return "";
}

int Usage() {
  std::fprintf(stderr, "usage: storage_kill [--kills N] [--seed S] DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long kills = 300;
  unsigned seed = 1;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--kills" && i + 1 < argc) {
      kills = std::atol(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (dir.empty() && arg.rfind("--", 0) != 0) {
      dir = arg;
    } else {
      return Usage();
    }
  }
  if (dir.empty() || kills < 1) return Usage();
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = dir + "/settings.txt";
  std::mt19937 random(seed);

  long completed = 0;       // saves reported complete, over every life of the child
  double save_seconds = 0;  // how long one save takes, measured in the first life
  int inside_save = 0, inside_backup_step = 0;
  for (long round = 1; round <= kills; ++round) {
    int report[2];
    if (pipe(report) != 0) return 1;
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
      close(report[0]);
      SaveForEver(path, report[1]);
    }
    close(report[1]);
    // The first life is watched for a while to learn how long a save takes; every later one is
    // killed at a random moment within the few saves after its first.
    const int watch = save_seconds == 0 ? 50 : 1;
    const Clock::time_point start = Clock::now();
    long reported = 0;
    for (int i = 0; i < watch && read(report[0], &reported, sizeof reported) == sizeof reported;
         ++i) {
      completed = reported;
    }
    if (save_seconds == 0) {
      save_seconds = std::chrono::duration<double>(Clock::now() - start).count() / watch;
    } else {
      const double delay = std::uniform_real_distribution<double>(0, 3 * save_seconds)(random);
      const struct timespec pause = {0, static_cast<long>(delay * 1e9)};
      nanosleep(&pause, nullptr);
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(report[0], &reported, sizeof reported) == sizeof reported) completed = reported;
    close(report[0]);
    if (!WIFSIGNALED(status)) {
      std::fprintf(stderr, "kill %ld: the child stopped by itself (status %d)\n", round, status);
      return 1;
    }
    inside_save += fs::exists(path + ".tmp");
    inside_backup_step += fs::exists(path + ".bak.tmp");
    const std::string problem = Check(path, completed);
    if (!problem.empty()) {
      std::fprintf(stderr, "kill %ld (seed %u): %s\n", round, seed, problem.c_str());
      return 1;
    }
  }
  std::printf(
      "%ld kills (seed %u), %ld saves completed (%.2f ms each); %d kills during a save, %d of "
      "them at the backup step; every time the settings loaded, never older than the last "
      "completed save, with a backup\n",
      kills, seed, completed, save_seconds * 1000, inside_save, inside_backup_step);
  return 0;
}
