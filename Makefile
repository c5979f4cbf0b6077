# A thin front for the CMake presets. PRESET is release or sanitize; ARGS go to the program that a target runs.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)
SOURCES = $(shell find $(wildcard src tests bench tools) -name '*.cpp' -o -name '*.h')
FUZZERS ?= $(basename $(notdir $(wildcard tests/fuzz/*/*_fuzz.cpp)))
FUZZ_SECONDS ?= 300

.PHONY: build run test matches tour soak install fuzz setup configure format check-format lint clean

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

# A seeded monkey plays each shipped settings file for SOAK_SECONDS of game time, under the sanitizers, one file a
# job. SEED=<number> plays a reported failure again.
SOAK_SECONDS ?= 7200
SEED ?= $(shell date +%s)
SETTINGS_FILES = $(basename $(notdir $(wildcard assets/settings/*.json)))

soak: setup
	@test -f build/sanitize/build.ninja || cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS) --target soak_tests
	@echo "Soaking with QUENDRIX_SOAK_SEED=$(SEED) for $(SOAK_SECONDS) s of game time on: $(SETTINGS_FILES)"
	@printf '%s\n' $(SETTINGS_FILES) | QUENDRIX_SOAK_SEED=$(SEED) QUENDRIX_SOAK_SECONDS=$(SOAK_SECONDS) \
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
