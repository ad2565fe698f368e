#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while (FUZZ_SECONDS, default
# 60), starting from the seeds in fuzz/seeds and the shipped content. A crash, a hang or a
# sanitizer report stops the run with the input left in build-fuzz/artifacts: keep it under
# tests/fuzz-regressions/<target>/ once fixed (test_reliability replays every file there).
# FUZZ_TARGETS="level heroes" runs only those.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}

tools/setup.sh
missing=()
for package in clang libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLEVERLEAP_FUZZ=ON -DLEVERLEAP_TESTS=OFF -DLEVERLEAP_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "${JOBS:-$(nproc)}"

mkdir -p build-fuzz/artifacts
for target in build-fuzz/fuzz/fuzz_*; do
    name=$(basename "$target" | sed 's/^fuzz_//')
    if [ -n "${FUZZ_TARGETS:-}" ] && ! [[ " $FUZZ_TARGETS " == *" $name "* ]]; then continue; fi
    corpus=build-fuzz/corpus/$name
    mkdir -p "$corpus"
    cp -r "fuzz/seeds/$name/." "$corpus/" 2>/dev/null || true
    # Each loader starts from the shipped files it reads.
    case "$name" in
        json) find content -name '*.json' -exec cp {} "$corpus/" \; ;;
        level) cp content/Level/*.json content/DataLevel.json "$corpus/" ;;
        level_scene) cp content/Level/*.json "$corpus/" ;;
        achievement) cp content/JSON/Achievement.json "$corpus/" ;;
        daily_reward) cp content/JSON/DailyReward.json "$corpus/" ;;
        heroes) if [ -f content/Heroes.json ]; then cp content/Heroes.json "$corpus/"; fi ;;
        remote_config) cp fuzz/seeds/json/remote-config.json "$corpus/" ;;
    esac
    [ -d "tests/fuzz-regressions/$name" ] && cp -r "tests/fuzz-regressions/$name/." "$corpus/"
    echo "== fuzz $name for ${seconds}s"
    "$target" "$corpus" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
        -artifact_prefix=build-fuzz/artifacts/"$name"- -print_final_stats=1 2>&1 |
        grep -E '^(#[0-9]+ +DONE|==|SUMMARY|stat::number_of_executed_units|artifact_prefix|Test unit)' || true
    if ls build-fuzz/artifacts/"$name"-* >/dev/null 2>&1; then
        echo "fuzz $name: found a failing input, see build-fuzz/artifacts" >&2
        exit 1
    fi
done
echo "fuzz: no failures"
