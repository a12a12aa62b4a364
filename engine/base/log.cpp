/*
 * Formats a log line and hands it to the installed sink or, without one, to stderr behind a
 * one-letter priority. The sink is a single function shared by the whole process.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>

#include "engine/base/textparse.h"

namespace engine {

namespace {

// A local static is built on first use, so logging works even from the initializers of other
// globals.
LogSink& Sink() {
  static LogSink sink;
  return sink;
}

const char* PriorityName(LogPriority priority) {
  switch (priority) {
    case LogPriority::kVerbose:
      return "V";
    case LogPriority::kDebug:
      return "D";
    case LogPriority::kInfo:
      return "I";
    case LogPriority::kWarn:
      return "W";
    case LogPriority::kError:
      return "E";
  }
  return "?";
}

}  // namespace

void Log(LogPriority priority, const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  // Longer text is cut to 2047 characters plus the terminator.
  vsnprintf(buffer, sizeof(buffer), format, args);
  va_end(args);
  if (Sink()) {
    // The sink gets the text as formatted; control characters are escaped only for stderr.
    Sink()(priority, buffer);
  } else {
    // Names and paths in a line may hold anything; the terminal gets one plain line.
    fprintf(stderr, "%s/covenclash: %s\n", PriorityName(priority), EscapedControls(buffer).c_str());
  }
}

void SetLogSink(LogSink sink) {
  Sink() = std::move(sink);
}

void LogAssertFailure(const char* file, const char* function, int line) {
  Log(LogPriority::kError, "%s function:%s line:%d", file, function, line);
}

}  // namespace engine
