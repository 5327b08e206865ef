# Thin wrapper over the CMake presets. `make play` and `make test` do all the set-up.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
# `make play` starts at the first scene (the notice, then the logo and the menu); pass
# GAME_ARGS="--scene Scene" to start in the house.
GAME_ARGS ?=

.PHONY: play test deps configure build bench asan fuzz clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) -DLH_WERROR=$(if $(CI),ON,OFF)

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	./$(BUILD_DIR)/app/lockedhouse $(GAME_ARGS)

# Without a display, the GL tests run on a virtual one (they skip only when there is none at all).
# Decided when the recipe runs, after `deps` may have just installed xvfb-run.
XVFB_RUN := xvfb-run -a -s "-screen 0 1280x720x24"
CTEST := ctest --preset $(PRESET) -j $(JOBS)

test: build
	@if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null 2>&1; then wrap='$(XVFB_RUN)'; else wrap=; fi; \
	  echo "$$wrap $(CTEST)"; eval "$$wrap $(CTEST)"

# Every program lh_bench registered (bench/benches.txt lists them at configure time).
bench: build
	@set -e; for b in $$(cat $(BUILD_DIR)/bench/benches.txt); do \
	  echo "== $$b"; ./$(BUILD_DIR)/bench/$$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; \
	done

asan:
	@$(MAKE) test PRESET=asan

# libFuzzer over the content readers (clang, build/fuzz). FUZZ_SECONDS per harness, FUZZ_JOBS
# harnesses at once, FUZZ="scene wav_reader" for some of them. See fuzz/run.sh.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
FUZZ ?=

fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang (apt-get install clang)" >&2; exit 1; }
	@cmake --preset fuzz
	@cmake --build --preset fuzz -j $(JOBS)
	@bash fuzz/run.sh build/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ)

clean:
	rm -rf build
