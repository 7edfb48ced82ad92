#!/bin/sh
# Builds the statement readers' fuzz targets with clang, libFuzzer, AddressSanitizer and
# UBSan, apart from the normal build: ./fuzz/import/build.sh [output folder]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
src="$here/../../src"
out=${1:-"$here/../../build-fuzz-import"}
mkdir -p "$out"
# The import's own files are checked with the store's damage rules.
store="Amount Cp1252 DamagedFiles DataFolder DiskFlusher FileAccess FileBytes GridText LineFile MonthExpenseFiles
  MonthlyBudgetFile RecordFile Scrambler SettingsFile StoreResult StoreTransaction"
sources=""
for name in $store; do sources="$sources $src/core/store/$name.cpp"; done
for name in CsvMapping CsvTable ImportFiles ImportedIds OfxReader PayeeRules QifReader Statement StatementAmount \
  StatementDate StatementText; do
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
for target in qif_reader_fuzz csv_reader_fuzz ofx_reader_fuzz imported_ids_fuzz payee_rules_fuzz; do
  clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src" $(pkg-config --cflags Qt6Core libofx) "$here/$target.cpp" $objects \
    $(pkg-config --libs Qt6Core libofx) -o "$out/$target"
  echo "$out/$target"
done
