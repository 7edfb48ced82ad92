#!/bin/sh
# Builds the RTF reader's fuzz target with clang, libFuzzer, AddressSanitizer and
# UBSan, apart from the normal build: ./fuzz/build.sh [output folder]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../build-fuzz"}
mkdir -p "$out"
clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$here/../src" $(pkg-config --cflags Qt6Core) \
  "$here/rtf_reader_fuzz.cpp" "$here/../src/core/help/RtfReader.cpp" "$here/../src/core/store/Cp1252.cpp" \
  $(pkg-config --libs Qt6Core) -o "$out/rtf_reader_fuzz"
echo "$out/rtf_reader_fuzz"
