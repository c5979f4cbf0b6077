# A thin front for the CMake presets. PRESET is release or sanitize; ARGS go to the program that a target runs.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)
SOURCES = $(shell find $(wildcard src tests bench tools) -name '*.cpp' -o -name '*.h')
FUZZERS ?= $(basename $(notdir $(wildcard tests/fuzz/*/*_fuzz.cpp)))
FUZZ_SECONDS ?= 300

.PHONY: build run test matches tour tour-compare bench soak coverage install fuzz setup configure format check-format lint clean

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

run: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target quendrix
	$(BUILD)/quendrix $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS) $(ARGS)

matches: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target quendrix_matches
	$(BUILD)/quendrix_matches --jobs $(JOBS) $(ARGS)

# Draws every screen, as the game reaches it, to build/tour/<language>/; ARGS=--language=de for another language.
tour: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target quendrix_tour
	$(BUILD)/quendrix_tour --pictures build/tour $(ARGS)

# Draws the tour in each language that REFERENCE, the folder of an earlier tour, holds (or in LANGUAGES), and compares
# every picture with the earlier one; see tools/tour-compare. Difference pictures go to build/tour-compare/.
LANGUAGES ?= $(notdir $(patsubst %/,%,$(wildcard $(REFERENCE)/*/)))
tour-compare: configure
	@test -n "$(REFERENCE)" && test -n "$(LANGUAGES)" || { echo "Usage: make tour-compare REFERENCE=DIR" >&2; exit 2; }
	cmake --build --preset $(PRESET) -j $(JOBS) --target quendrix_tour
	@printf '%s\n' $(LANGUAGES) | xargs -P $(JOBS) -I {} sh -c 'echo "Drawing the tour in {}"; \
		$(BUILD)/quendrix_tour --pictures build/tour --language={} >build/tour-{}.log 2>&1 || \
		{ tail -30 build/tour-{}.log; echo "The tour in {} failed: build/tour-{}.log"; exit 1; }'
	tools/tour-compare $(REFERENCE) build/tour build/tour-compare

# Measures speed and memory in a release build, drawn in software with no display, and writes build/bench.json.
bench: setup
	@test -f build/release/build.ninja || cmake --preset release
	cmake --build --preset release -j $(JOBS) --target quendrix quendrix_bench
	SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1 \
		build/release/quendrix_bench --output build/bench.json $(ARGS)

# What the journeys alone run, file by file: build/coverage/report.txt, and build/coverage/html/index.html.
coverage: setup
	@test -f build/coverage/build.ninja || cmake --preset coverage
	cmake --build --preset coverage -j $(JOBS) --target journeys_tests
	rm -rf build/coverage/profiles build/coverage/html
	LLVM_PROFILE_FILE=$(CURDIR)/build/coverage/profiles/%p.profraw \
		ctest --test-dir build/coverage -j $(JOBS) -L journey --output-on-failure
	llvm-profdata-16 merge -sparse -o build/coverage/journeys.profdata build/coverage/profiles/*.profraw
	llvm-cov-16 report build/coverage/journeys_tests -instr-profile=build/coverage/journeys.profdata \
		$(CURDIR)/src >build/coverage/report.txt
	llvm-cov-16 show build/coverage/journeys_tests -instr-profile=build/coverage/journeys.profdata \
		-format=html -output-dir=build/coverage/html $(CURDIR)/src
	@echo "Files that no journey enters:"
	@awk '$$1 ~ /\.(cpp|h)$$/ && $$10 == "0.00%" {print "  " $$1}' build/coverage/report.txt
	@echo "The map is in build/coverage/report.txt and build/coverage/html/index.html"

# A seeded monkey plays each shipped settings file for SOAK_SECONDS of game time, under the sanitizers, one file a
# job. SEED=<number> plays a reported failure again.
SOAK_SECONDS ?= 7200
SEED ?= $(shell date +%s)
SOAK_SEED := $(SEED)
SETTINGS_FILES = $(basename $(notdir $(wildcard assets/settings/*.json)))

soak: setup
	@test -f build/sanitize/build.ninja || cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS) --target soak_tests
	@echo "Soaking with QUENDRIX_SOAK_SEED=$(SOAK_SEED) for $(SOAK_SECONDS) s of game time on: $(SETTINGS_FILES)"
	@printf '%s\n' $(SETTINGS_FILES) | QUENDRIX_SOAK_SEED=$(SOAK_SEED) QUENDRIX_SOAK_SECONDS=$(SOAK_SECONDS) \
		xargs -P $(JOBS) -I {} build/sanitize/soak_tests --gtest_brief=1 --gtest_filter='ShippedSettings/Soak.*/{}'

# Into CMake's default prefix, or PREFIX=<folder>: bin/quendrix, its assets, a desktop entry and an icon.
install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

fuzz: setup
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS) --target fuzzers
	@printf '%s\n' $(FUZZERS) | xargs -P $(JOBS) -I {} tools/fuzz {} $(FUZZ_SECONDS)

setup:
	@tools/setup

configure: setup
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)

format: setup
	@echo $(SOURCES) | xargs -P $(JOBS) -n 50 clang-format-16 -i

check-format: setup
	@echo $(SOURCES) | xargs -P $(JOBS) -n 50 clang-format-16 --dry-run --Werror

lint: build
	run-clang-tidy-16 -quiet -j $(JOBS) -p $(BUILD) '^$(CURDIR)/(src|bench|tools)/'

clean:
	rm -rf build
