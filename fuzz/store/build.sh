#!/bin/sh
# Builds the store's fuzz targets with clang, libFuzzer, AddressSanitizer and UBSan,
# apart from the normal build: ./fuzz/store/build.sh [output folder]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
src="$here/../../src"
out=${1:-"$here/../../build-fuzz"}
mkdir -p "$out"
store="Amount Cp1252 DamagedFiles DataFolder FileAccess FileBytes GridText LineFile MonthExpenseFiles
  MonthlyBudgetFile RecordFile Scrambler SettingsFile StoreResult StoreTransaction CategoryFile UserGridText"
sources=""
for name in $store; do sources="$sources $src/core/store/$name.cpp"; done
# The store compiled once into objects shared by the targets.
objects=""
for file in $sources; do
  obj="$out/store_$(basename "$file" .cpp).o"
  clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined \
    -I"$src" $(pkg-config --cflags Qt6Core) -c "$file" -o "$obj"
  objects="$objects $obj"
done
for target in amount_fuzz record_files_fuzz text_files_fuzz scrambler_fuzz; do
  clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src" $(pkg-config --cflags Qt6Core) "$here/$target.cpp" $objects \
    $(pkg-config --libs Qt6Core) -o "$out/$target"
  echo "$out/$target"
done
