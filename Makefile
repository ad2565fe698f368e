# Front door for players and developers. Every target installs what it needs first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

.PHONY: setup configure build play test sanitize-build test-sanitize soak bench bench-report fuzz \
	format check-format tidy clean web web-serve test-web

setup:
	@tools/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEVERLEAP_WERROR=ON $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@$(BUILD)/leverleap $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same suites under AddressSanitizer and UndefinedBehaviorSanitizer, in their own folder,
# built with clang: so the code builds, warning-free, with both compilers.
sanitize-build: setup
	@CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug \
		-DLEVERLEAP_WERROR=ON -DLEVERLEAP_SANITIZE=ON -DLEVERLEAP_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

test-sanitize: sanitize-build
	@cd $(ASAN_BUILD) && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp \
		ctest --output-on-failure -j $(JOBS)

# The bot plays SOAK_ATTEMPTS attempts (wins, deaths, retries) under AddressSanitizer and
# LeakSanitizer; it fails on any report or when resident memory creeps up by more than 10%.
SOAK_ATTEMPTS ?= 2000
soak: sanitize-build
	@ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 $(ASAN_BUILD)/leverleap soak --attempts $(SOAK_ATTEMPTS)

bench: setup
	@cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DLEVERLEAP_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@for b in $(BUILD)-bench/bench/bench_*; do echo "== $$b"; $$b $(BENCH_ARGS) || exit 1; done

# Builds the benchmarks of the committed code, runs each program (median of 5 runs) and
# writes the figures' table of BENCHMARKS.md, each figure with its target, whether it is met
# and the commit; BENCH_PROGRAMS="bench_draw bench_level" runs only those.
bench-report: setup
	@cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DLEVERLEAP_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@python3 tools/bench-report.py $(BUILD)-bench BENCHMARKS.md

# Fuzzes the loaders and parsers for FUZZ_SECONDS each (installs clang if missing);
# FUZZ_TARGETS="level heroes" fuzzes only those. See RELIABILITY.md.
fuzz:
	@JOBS=$(JOBS) tools/fuzz.sh

# The browser build (see README, "Play in the browser"): build-web/ holds the page and the
# game compiled to WebAssembly; web-serve serves it on 127.0.0.1:$(WEB_PORT); test-web plays
# it in headless Chromium.
WEB_BUILD ?= build-web
WEB_PORT  ?= 8080
web:
	@WEB_BUILD=$(WEB_BUILD) BUILD=$(BUILD) JOBS=$(JOBS) tools/build-web.sh

web-serve: web
	@node tools/serve-web.js $(WEB_BUILD) $(WEB_PORT)

test-web: build web
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null
	@cd tests/web && WEB_BUILD=$(WEB_BUILD) NATIVE=$(BUILD)/leverleap node --test play.test.js

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

# Fails on any source that `make format` would change.
check-format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run -Werror

# The checks of .clang-tidy over the program's sources, with the build's compile commands,
# up to 24 sources at a time (tools/tidy.py says why).
tidy: configure
	@tools/tidy.py $(BUILD) $(JOBS) $$(git ls-files 'engine/*.cpp' 'game/*.cpp' 'app/*.cpp' \
		'testscenes/*.cpp' ':!:app/Web*.cpp' ':!:engine/platform/web/*')

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD) $(BUILD)-bench build-fuzz $(WEB_BUILD)
