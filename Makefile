# The two set-up commands: `make play` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: play test deps configure build bench fuzz clean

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

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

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

clean:
	rm -rf $(BUILD)
