#!/usr/bin/env bash
# run-check.sh JAVA CLASSES LIBRARY ASSET_ROOT DATA_DIR [SANITIZER_RUNTIME]
# Runs the Java host check on a fresh data folder. A sanitizer runtime, when given, is preloaded
# into java (the JVM's own memory is not the game's: leak checks are off there).
set -euo pipefail
java=$1 classes=$2 library=$3 assets=$4 data=$5 runtime=${6:-}
rm -rf "$data"
mkdir -p "$data"
if [ -n "$runtime" ]; then
  export LD_PRELOAD=$runtime
  export ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:use_sigaltstack=0
fi
exec "$java" -Xss4m -cp "$classes" com.brix.jniutil.JniHostCheck "$library" "$assets" "$data/"
