#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogPriority { kVerbose, kDebug, kInfo, kWarn, kError };

// printf-style log line at a priority. Lines go to stderr, or to the sink when one is set.
void Log(LogPriority priority, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Receives every log line (without a trailing newline). Tests use it to read the log;
// an empty function restores stderr.
using LogSink = std::function<void(LogPriority priority, const std::string& line)>;
void SetLogSink(LogSink sink);

// Logs a failed soft assertion ("<file> function:<function> line:<line>") at error priority.
void LogAssertFailure(const char* file, const char* function, int line);

}  // namespace engine

// Soft assertion: when `cond` is false, logs "%s function:%s line:%d" with the source file, the
// function and the line at error priority, and the program goes on.
#define COVEN_ASSERT(cond)                                                 \
  do {                                                                     \
    if (!(cond)) ::engine::LogAssertFailure(__FILE__, __func__, __LINE__); \
  } while (0)
