# Thin wrapper over the CMake presets. `make play` and `make test` do all the set-up.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
GAME_ARGS ?=

.PHONY: play test deps configure build bench asan clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) -DLH_WERROR=$(if $(CI),ON,OFF)

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	./$(BUILD_DIR)/app/lockedhouse $(GAME_ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

bench: build
	./$(BUILD_DIR)/bench/lockedhouse_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

asan:
	@$(MAKE) test PRESET=asan

clean:
	rm -rf build
