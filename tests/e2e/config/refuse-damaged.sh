#!/usr/bin/env bash
# refuse-damaged.sh COVENCLASH CONFIGTOOL GOOD_CONFIG WORK_DIR
# Runs the desktop program (headless, from a copy of it with an asset root of its own) on the
# shipped configuration, which must start, and on damaged ones, and configtool on damaged files;
# each damaged file must be refused with a message naming the fault.
set -uo pipefail
covenclash=$1 configtool=$2 good=$3 work=$4
rm -rf "$work"
mkdir -p "$work/bin" "$work/Resources" "$work/data"
cp "$covenclash" "$work/bin/covenclash"
failures=0

expect_refusal() {  # WHAT EXPECTED_TEXT COMMAND...
  local what=$1 text=$2
  shift 2
  local output status
  output=$("$@" 2>&1)
  status=$?
  if [ $status -ne 0 ] && grep -qF -- "$text" <<<"$output"; then
    echo "ok   $what"
  else
    echo "FAIL $what (status $status):"
    echo "$output" | sed 's/^/     /'
    failures=$((failures + 1))
  fi
}

# A truncated file, and one whose text decodes to something that is not the configuration.
head -c 2000 "$good" > "$work/truncated.xml"
printf '<?xml version="1.0" ?>\n<xml>\r <Value Val ="QUJD"/>\r</xml>' > "$work/wrongkey.xml"
printf '<xml>\n  <Map/>\n</xml>\n' > "$work/incomplete-source.xml"
# Nested far deeper than the stack allows, behind a quote that belongs to the root's name.
{
  printf '<xml"><Value Val="x"/>'
  yes '<a>' | head -n 100000 | tr -d '\n'
  yes '</a>' | head -n 100000 | tr -d '\n'
  printf '</xml">'
} > "$work/deep.xml"

# covenclash starts and leaves the shipped file as its writable copy.
expect_start() {  # WHAT
  local output
  if output=$("$work/bin/covenclash" --headless --frames 5 --data-dir "$work/data" 2>&1) &&
     cmp -s "$good" "$work/data/game_config_.xml"; then
    echo "ok   $1"
  else
    echo "FAIL $1:"
    echo "$output" | sed 's/^/     /'
    failures=$((failures + 1))
  fi
}

cp "$good" "$work/Resources/game_config_.xml"
expect_start "covenclash starts on the shipped file and keeps a writable copy"
cp "$work/deep.xml" "$work/data/game_config_.xml"
expect_start "covenclash replaces a deeply nested writable copy with the shipped file"

cp "$work/truncated.xml" "$work/Resources/game_config_.xml"
expect_refusal "covenclash refuses a truncated file" "configuration fault: the file is not XML" \
  "$work/bin/covenclash" --headless --frames 5 --data-dir "$work/data"
cp "$work/wrongkey.xml" "$work/Resources/game_config_.xml"
expect_refusal "covenclash refuses a file of another key" "wrong key?" \
  "$work/bin/covenclash" --headless --frames 5 --data-dir "$work/data"
rm "$work/Resources/game_config_.xml"
expect_refusal "covenclash refuses to start without the file" "game_config_.xml is missing" \
  "$work/bin/covenclash" --headless --frames 5 --data-dir "$work/data"

expect_refusal "configtool decode refuses a truncated file" "configuration fault: the file is not XML" \
  "$configtool" decode "$work/truncated.xml"
expect_refusal "configtool decode refuses a file of another key" "wrong key?" \
  "$configtool" decode "$work/wrongkey.xml"
expect_refusal "configtool decode refuses a file nested too deep" \
  "configuration fault: the file nests elements deeper than 64 levels" \
  "$configtool" decode "$work/deep.xml"
expect_refusal "configtool encode refuses an incomplete source" \
  "configuration fault: document: element \"ActiveUpgradeCost\" missing" \
  "$configtool" encode "$work/incomplete-source.xml" "$work/out.xml"
printf 'plain words, no markup\n' > "$work/words.txt"
expect_refusal "configtool encode says a source that is not XML is not XML" \
  "configuration fault: the source is not XML" "$configtool" encode "$work/words.txt" "$work/out.xml"
if "$configtool" encode "$work/words.txt" "$work/out.xml" 2>&1 | grep -q "key"; then
  echo "FAIL configtool encode blames a key for a source"; failures=$((failures + 1))
fi
[ ! -e "$work/out.xml" ] && echo "ok   nothing written" || { echo "FAIL out.xml written"; failures=$((failures + 1)); }

exit $((failures > 0))
