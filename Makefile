# The two set-up commands: `make play` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: play test test-sanitize deps configure build bench fuzz clang-check clean web web-test contact-sheet

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/penguin $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# Every test built with AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of
# its own, at -O1. LeakSanitizer leaves out only the graphics driver's own allocations.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g" \
		-DCMAKE_C_FLAGS_SANITIZE="-O1 -g" -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_C_FLAGS="$(SANITIZE_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-graphics-driver.supp:print_suppressions=0 \
		ctest --output-on-failure -j $(JOBS) --timeout 900

# docs/contact-sheet.png (level 5 of every world and the menu at three screen sizes) and
# docs/screenshot.png, from headless runs of the game.
contact-sheet: build
	@bash scripts/contact-sheet.sh $(BUILD)

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

# Start-up, peak memory and idle CPU beside two peer games and a bare SDL2 + GL window,
# interleaved under Xvfb (their packages are installed here, never by `make test`).
COMPARE_ARGS ?=
.PHONY: compare
compare: build
	@bash scripts/install-deps.sh scripts/packages-compare.txt
	python3 bench/compare/run.py --build $(BUILD) $(COMPARE_ARGS)

# Fuzzes the progress file reader for FUZZ_SECONDS, seeded with the independent writer's files.
FUZZ_SECONDS ?= 600
FUZZ_DIR ?= $(BUILD)/fuzz
FIXTURES ?= tests/fixtures/progress
fuzz:
	@bash scripts/install-deps.sh scripts/packages-fuzz.txt
	@mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/crashes
	clang++-16 -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
		-Isrc fuzz/nrbf_reader_fuzz.cpp src/progress/Nrbf*.cpp -o $(FUZZ_DIR)/nrbf_reader_fuzz
	cp $(FIXTURES)/*.Save $(FUZZ_DIR)/corpus/
	$(FUZZ_DIR)/nrbf_reader_fuzz -max_total_time=$(FUZZ_SECONDS) -malloc_limit_mb=64 -dict=fuzz/nrbf.dict \
		-artifact_prefix=$(FUZZ_DIR)/crashes/ $(FUZZ_DIR)/corpus

# The game for the browser, in $(WEB_BUILD)/site (serve that folder). SDL2 and Bullet are
# built for WebAssembly once per machine into $(WEB_CACHE); the asset tools run natively.
WEB_BUILD ?= build-web
WEB_CACHE ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/penguin-web
WEB_ENV = PENGUIN_WEB_CACHE=$(WEB_CACHE) EM_CONFIG=$(WEB_CACHE)/emscripten.config NODE_PATH=/usr/share/nodejs
web: configure
	@bash scripts/install-deps.sh scripts/packages-web.txt
	@$(WEB_ENV) bash scripts/web-libs.sh
	@cmake --build $(BUILD) -j $(JOBS) --target generated-assets
	@$(WEB_ENV) emcmake cmake -S web -B $(WEB_BUILD) -DPENGUIN_WEB_PREFIX=$(WEB_CACHE)/prefix \
		-DPENGUIN_GEN_DIR=$(abspath $(BUILD))/gen-assets >/dev/null
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	@cd $(WEB_BUILD)/site && ls -l index.* | awk '{ s += $$5; printf "  %-12s %6.1f MB\n", $$9, $$5 / 1048576 } END { printf "  download     %6.1f MB\n", s / 1048576 }'

# The browser build in headless Chromium: touches, a won level, progress across reloads.
web-test: web build
	node web/test/web-test.mjs --site $(WEB_BUILD)/site --native $(BUILD)/penguin --out $(WEB_BUILD)/test

# Every source through clang-16 as well, warnings as errors; compiled only (no code, no linking).
CLANG_BUILD ?= $(BUILD)-clang
clang-check: deps
	@bash scripts/install-deps.sh scripts/packages-clang.txt
	@CC=clang-16 CXX=clang++-16 cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPENGUIN_WERROR=ON >/dev/null
	python3 scripts/clang-check.py $(CLANG_BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(WEB_BUILD) $(CLANG_BUILD)
