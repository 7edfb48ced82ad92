#!/bin/sh
# Builds the statement readers' fuzz targets with clang, libFuzzer, AddressSanitizer and
# UBSan, apart from the normal build: ./fuzz/import/build.sh [output folder]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
src="$here/../../src"
out=${1:-"$here/../../build-fuzz-import"}
mkdir -p "$out"
sources="$src/core/store/Amount.cpp $src/core/store/Cp1252.cpp"
for name in CsvMapping CsvTable OfxReader QifReader Statement StatementAmount StatementDate StatementText; do
  sources="$sources $src/core/import/$name.cpp"
done
# The readers compiled once into objects shared by the targets.
objects=""
for file in $sources; do
  obj="$out/import_$(basename "$file" .cpp).o"
  clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined \
    -I"$src" $(pkg-config --cflags Qt6Core libofx) -c "$file" -o "$obj"
  objects="$objects $obj"
done
for target in qif_reader_fuzz csv_reader_fuzz ofx_reader_fuzz; do
  clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src" $(pkg-config --cflags Qt6Core libofx) "$here/$target.cpp" $objects \
    $(pkg-config --libs Qt6Core libofx) -o "$out/$target"
  echo "$out/$target"
done
