#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs each for SECONDS (default 5) from
# its seed corpus in tests/fuzz/corpus. New inputs go to a scratch folder;
# an input that breaks a rule is kept in build/fuzz/findings/ and the script
# fails. Run it for an hour in all: bash scripts/fuzz.sh 720
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
targets=(gbk number fill profile store)

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is missing (scripts/install-deps.sh installs it); fuzz targets not run" >&2
  exit 0
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2 --target quorvel_fuzz

findings="$PWD/build/fuzz/findings"
mkdir -p "$findings"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for target in "${targets[@]}"; do
  mkdir -p "$scratch/$target"
  echo "fuzz: $target for ${seconds}s"
  build/fuzz/bin/"fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
    -artifact_prefix="$findings/$target-" -print_final_stats=1 \
    "$scratch/$target" "tests/fuzz/corpus/$target" 2>"$scratch/$target.log" \
    || { tail -n 60 "$scratch/$target.log" >&2; echo "fuzz: $target broke a rule; the input is in $findings" >&2; exit 1; }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$scratch/$target.log" | sed "s/^/fuzz: $target /"
done
