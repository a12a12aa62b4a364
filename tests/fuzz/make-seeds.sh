#!/usr/bin/env bash
# make-seeds.sh RESOURCES CONFIGTOOL OUT
# Writes each fuzzer's seed corpus to OUT/<fuzzer>/: the files of the game as the build made them
# (frame lists and particle files, the layout, the configuration file and its decoded document,
# the configuration's encoded text) and, for inputs the build makes none of, the hand-written
# seeds in seeds/ next to this script.
set -euo pipefail
resources=$1 configtool=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"/{engine_formats_fuzz,layout_fuzz,config_loader_fuzz,base64_fuzz,engine_xmlnesting_fuzz}
cp -r "$here/seeds/." "$out/"

(cd "$resources" && find . -name '*.plist' | sort) | while read -r file; do
  file=${file#./}
  cp "$resources/$file" "$out/engine_formats_fuzz/${file//\//_}"
done
cp "$resources"/*.ccbi "$out/layout_fuzz/"
# The loader's fuzzer takes an input with an odd first byte as a configuration file and one with
# an even first byte as a decoded document.
config=$resources/game_config_.xml
{ printf 1; cat "$config"; } > "$out/config_loader_fuzz/file.xml"
{ printf 0; "$configtool" decode "$config"; } > "$out/config_loader_fuzz/document.xml"
# Every XML file above, for the nesting count.
cp "$out"/engine_formats_fuzz/* "$out"/layout_fuzz/* "$out/engine_xmlnesting_fuzz/"
"$configtool" decode "$config" > "$out/engine_xmlnesting_fuzz/game_config.xml"
sed -n 's/.*Val *= *"\([^"]*\)".*/\1/p' "$config" > "$out/base64_fuzz/config-text.txt"
