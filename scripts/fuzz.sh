#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz (coverage, AddressSanitizer, UBSan)
# and runs each for SECONDS (default 5) from its seeds in fuzz/corpus/<name>/. Inputs found
# on the way are kept in build/fuzz/corpus/<name>/, a crashing input in build/fuzz/crashes/.
# Without clang++ and libFuzzer it says so and succeeds.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
EACH="${1:-5}"
FUZZ_DIR="${STARHIVE_FUZZ_DIR:-$ROOT/build/fuzz}"
if ! command -v clang++ >/dev/null || ! clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a | grep -q /; then
  echo "fuzz: clang++ with libFuzzer (clang, libclang-rt-14-dev) is not installed; the fuzz targets are not run"
  exit 0
fi
if ! grep -qs "STARHIVE_FUZZ:BOOL=ON" "$FUZZ_DIR/CMakeCache.txt"; then
  launcher=()
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  # -fno-sanitize=function: clang 14 cannot assemble some of our coroutines with it and
  # coverage together ("Cannot represent a difference across sections").
  cmake -S "$ROOT" -B "$FUZZ_DIR" -G Ninja -DSTARHIVE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    "${launcher[@]}" >/dev/null
fi
cmake --build "$FUZZ_DIR" --target fuzz
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
mkdir -p "$FUZZ_DIR/crashes"
status=0
for seeds in "$ROOT"/fuzz/corpus/*/; do
  name="$(basename "$seeds")"
  mkdir -p "$FUZZ_DIR/corpus/$name"
  log="$FUZZ_DIR/$name.log"
  if "$FUZZ_DIR/fuzz_$name" -max_total_time="$EACH" -print_final_stats=1 -artifact_prefix="$FUZZ_DIR/crashes/$name-" \
       "$FUZZ_DIR/corpus/$name" "$seeds" >"$log" 2>&1; then
    echo "fuzz_$name: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") runs in ${EACH} s, no crash"
  else
    echo "fuzz_$name: FAILED (the input is in $FUZZ_DIR/crashes/, the log in $log)"
    grep -A30 -m1 "ERROR\|deadly signal" "$log" | head -40 || true
    status=1
  fi
done
exit $status
