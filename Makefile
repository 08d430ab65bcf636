# Entry points: make run, make test, make bench.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# WERROR=ON fails the build on a compiler warning (CI sets it); each configure
# says it, so a build folder CI used builds as before at the next plain make.
WERROR ?= OFF

.PHONY: deps configure build run test bench clean screenshot

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DKORVALIS_WARNINGS_AS_ERRORS=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target korvalis
	@$(BUILD)/korvalis

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target korvalis_bench
	@$(BUILD)/bench/korvalis_bench

# make screenshot [WINDOW=Form25] [TAB=3] [PRESS="Option2 Command1"] [OUT=picture.png]
screenshot: configure
	@cmake --build $(BUILD) -j $(JOBS) --target korvalis_shot
	@bash scripts/screenshot.sh $(BUILD)/bench/korvalis_shot $(or $(OUT),screenshot.png) $(or $(WINDOW),Form1) $(TAB) $(PRESS)

clean:
	@rm -rf $(BUILD)
