# The thin layer over CMake: `make play` and `make test` are all a player
# or a developer needs.
SHELL       := /bin/bash
.SHELLFLAGS := -o pipefail -c
JOBS    := $(shell nproc 2>/dev/null || echo 2)
# Only warnings and errors reach the screen: CMake's progress lines are
# filtered out.
QUIET   := | { grep -v -E '^\[ *[0-9]+%\] (Built target|Linking|Building)' || true; }
BUILD   := build
TESTDIR := build/test
PLAYDIR := play

BUILD_PACKAGES := g++ make cmake pkg-config libncurses-dev libyaml-cpp-dev
TEST_PACKAGES  := $(BUILD_PACKAGES) libgtest-dev libgmock-dev tmux
FUZZ_PACKAGES  := clang libclang-rt-14-dev
MAP_PACKAGES   := graphviz
BENCH_PACKAGES := time

.PHONY: all play test regen bench fuzz map clean packages test-packages

all: packages
	@cmake -S . -B $(BUILD) -DQV_WERROR=ON -DQV_TESTS=OFF -DCMAKE_RULE_MESSAGES=OFF >/dev/null
	@cmake --build $(BUILD) -j$(JOBS) -- --no-print-directory -s $(QUIET)

packages:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES)

test-packages:
	@scripts/ensure-packages.sh $(TEST_PACKAGES)

# Plays in a folder of its own, outside build/, so saved games survive
# rebuilds and `make clean`. Only the world files are refreshed there.
play: all
	@mkdir -p $(PLAYDIR)
	@cp $(BUILD)/world/Word.Fil $(BUILD)/world/ROOM.DAT $(BUILD)/world/Text.Dat $(BUILD)/world/story.beg $(PLAYDIR)/
	@cd $(PLAYDIR) && ../$(BUILD)/quorvane

# Warnings as errors, AddressSanitizer and UndefinedBehaviorSanitizer.
test: test-packages
	@cmake -S . -B $(TESTDIR) -DQV_WERROR=ON -DQV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_RULE_MESSAGES=OFF >/dev/null
	@cmake --build $(TESTDIR) -j$(JOBS) -- --no-print-directory -s $(QUIET)
	@cd $(TESTDIR) && ctest --output-on-failure -j$(JOBS)

# Rewrites every expected transcript from the current build, for review
# as a diff.
regen: test-packages
	@cmake -S . -B $(TESTDIR) -DQV_WERROR=ON -DQV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_RULE_MESSAGES=OFF >/dev/null
	@cmake --build $(TESTDIR) -j$(JOBS) -- --no-print-directory -s $(QUIET)
	@scripts/regen-transcripts.sh $(TESTDIR)
	@git diff --stat -- tests/transcripts tests/walkthrough || true

bench: all
	@scripts/ensure-packages.sh $(BENCH_PACKAGES)
	@scripts/bench.sh $(BUILD)

fuzz: packages
	@scripts/ensure-packages.sh $(FUZZ_PACKAGES)
	@scripts/fuzz.sh

map: all
	@scripts/ensure-packages.sh $(MAP_PACKAGES)
	@$(BUILD)/quorvane-world map world > docs/map.dot.tmp && mv docs/map.dot.tmp docs/map.dot \
	  || { rm -f docs/map.dot.tmp; exit 1; }
	@dot -Tsvg docs/map.dot -o docs/map.svg
	@echo "docs/map.svg"

clean:
	@rm -rf $(BUILD)
