# The two set-up commands: `make play` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: play test test-sanitize deps configure build bench fuzz clang-check package package-check clean web web-test contact-sheet par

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

# The par search of all 45 levels in one process, a thread a level, JOBS at a time; prints each
# level's find in the solution file's form, in level order (`penguin --par W L` searches one).
par: build
	./$(BUILD)/penguin --par 0 0 --jobs $(JOBS)

# Every test of the engine and the game built with AddressSanitizer and UndefinedBehaviorSanitizer,
# in a build folder of its own, at -O1; the generated assets come from the plain build, the
# benchmarks are left out. LeakSanitizer leaves out only the graphics driver's own allocations.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
# intercept_tls_get_addr=0: the sanitizer records each thread-local block a library loaded
# at run time asks for, and guesses a heap block's bounds from the 16 bytes before it when
# the block starts 16 bytes into a page. The graphics driver's small block lands there in
# about one run in a hundred, depending on the heap's history (a test's name, the folder's
# path), and the guess reads the allocator's own header as bounds: the end-of-run leak
# check then dies scanning them ("Tracer caught signal 11"). Without it those blocks go
# unscanned, and the check still scans every thread's stack, registers and the program's
# own thread-locals. The driver runs two rasterizer threads, as in a window.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:intercept_tls_get_addr=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 LP_NUM_THREADS=2 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-graphics-driver.supp:print_suppressions=0
test-sanitize: build
	@cmake -S . -B $(SANITIZE_BUILD) -DPENGUIN_WITH_TOOLS=OFF -DPENGUIN_WITH_BENCH=OFF \
		-DPENGUIN_GEN_DIR=$(abspath $(BUILD))/gen-assets -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g" \
		-DCMAKE_C_FLAGS_SANITIZE="-O1 -g" -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_C_FLAGS="$(SANITIZE_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) --timeout 900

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

# Fuzzes each reader of outside input for FUZZ_SECONDS: the progress file (seeded with the
# independent writer's files), the level text reader and checker (the bundled worlds), the
# solution reader (the bundled solutions) and the replay reader. Crashes land in
# $(FUZZ_DIR)/crashes/<target>-..., symbolized by LLVM 16's symbolizer.
FUZZ_SECONDS ?= 600
FUZZ_DIR ?= $(BUILD)/fuzz
FIXTURES ?= tests/fixtures/progress
FUZZ_CXX = clang++-16 -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
	-Isrc $(shell sdl2-config --cflags) -DPENGUIN_ASSETS_DIR='"assets"'
FUZZ_BASE = src/platform/base/Files.cpp src/platform/base/Log.cpp src/platform/base/Platform.cpp -lSDL2
FUZZ_RUN = ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
fuzz:
	@bash scripts/install-deps.sh scripts/packages-fuzz.txt
	@mkdir -p $(FUZZ_DIR)/crashes
	$(FUZZ_CXX) fuzz/nrbf_reader_fuzz.cpp src/progress/Nrbf*.cpp -o $(FUZZ_DIR)/nrbf_reader_fuzz
	$(FUZZ_CXX) fuzz/level_text_fuzz.cpp src/level/LevelText.cpp src/level/LevelChecker.cpp $(FUZZ_BASE) -o $(FUZZ_DIR)/level_text_fuzz
	$(FUZZ_CXX) fuzz/solution_file_fuzz.cpp src/level/SolutionFile.cpp $(FUZZ_BASE) -o $(FUZZ_DIR)/solution_file_fuzz
	$(FUZZ_CXX) fuzz/replay_script_fuzz.cpp src/platform/input/ReplayScript.cpp src/platform/input/Input.cpp \
		src/platform/base/Math.cpp $(FUZZ_BASE) -o $(FUZZ_DIR)/replay_script_fuzz
	@set -e; for t in nrbf_reader:$(FIXTURES) level_text:assets/worlds solution_file:assets/solutions \
		replay_script:fuzz/seeds/replay; do name=$${t%%:*}; seeds=$${t#*:}; dict=; \
		[ -f fuzz/$$name.dict ] && dict=-dict=fuzz/$$name.dict; mkdir -p $(FUZZ_DIR)/corpus/$$name; \
		echo "fuzzing $$name for $(FUZZ_SECONDS) s"; \
		$(FUZZ_RUN) $(FUZZ_DIR)/$${name}_fuzz -max_total_time=$(FUZZ_SECONDS) -malloc_limit_mb=64 -print_final_stats=1 \
			$$dict -artifact_prefix=$(FUZZ_DIR)/crashes/$$name- $(FUZZ_DIR)/corpus/$$name $$seeds 2>&1 | \
			grep -E "DONE|ERROR|SUMMARY|Test unit written" || true; \
		done; ls $(FUZZ_DIR)/crashes | grep . && { echo "fuzz: crashes in $(FUZZ_DIR)/crashes"; exit 1; } || echo "fuzz: no crashes"

# The game for the browser, in $(WEB_BUILD)/site (serve that folder). SDL2 and Bullet are
# built for WebAssembly once per machine into $(WEB_CACHE); the asset tools run natively.
WEB_BUILD ?= build-web
WEB_CACHE ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/penguin-web
WEB_ENV = PENGUIN_WEB_CACHE=$(WEB_CACHE) EM_CONFIG=$(WEB_CACHE)/emscripten.config NODE_PATH=/usr/share/nodejs
web: configure
	@bash scripts/install-deps.sh scripts/packages-web.txt
	@$(WEB_ENV) bash scripts/web-libs.sh
	@cmake --build $(BUILD) -j $(JOBS) --target generated-assets web_pictures
	@$(WEB_ENV) emcmake cmake -S web -B $(WEB_BUILD) -DPENGUIN_WEB_PREFIX=$(WEB_CACHE)/prefix \
		-DPENGUIN_GEN_DIR=$(abspath $(BUILD))/gen-assets -DPENGUIN_WEB_PICTURES=$(abspath $(BUILD))/tools/webpics/web_pictures >/dev/null
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	@cd $(WEB_BUILD)/site && for f in index.* late.data; do printf "  %-12s %6.1f MB, %4.1f MB gzipped\n" $$f \
		$$(stat -c %s $$f | awk '{ print $$1 / 1048576 }') $$(gzip -c $$f | wc -c | awk '{ print $$1 / 1048576 }'); done

# The browser build in headless Chromium: touches, a won level, progress across reloads.
web-test: web build
	node web/test/web-test.mjs --site $(WEB_BUILD)/site --native $(BUILD)/penguin --out $(WEB_BUILD)/test

# A Debian package of the game in $(BUILD) (install it with apt install ./$(BUILD)/<file>.deb).
package: build
	cd $(BUILD) && cpack -G DEB

# lintian on the package: errors fail, warnings are listed.
package-check: package
	@bash scripts/install-deps.sh scripts/packages-package.txt
	lintian --fail-on error --tag-display-limit 0 $(BUILD)/penguin-path_*.deb

# Every source through clang-16 as well, warnings as errors; compiled only (no code, no linking).
CLANG_BUILD ?= $(BUILD)-clang
clang-check: deps
	@bash scripts/install-deps.sh scripts/packages-clang.txt
	@CC=clang-16 CXX=clang++-16 cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPENGUIN_WERROR=ON >/dev/null
	python3 scripts/clang-check.py $(CLANG_BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(WEB_BUILD) $(SANITIZE_BUILD) $(CLANG_BUILD)
