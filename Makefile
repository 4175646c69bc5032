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
# make install: where to (PREFIX), and a staging root (DESTDIR) if any.
PREFIX  ?= /usr/local
DESTDIR ?=
VERSION := $(shell grep -o -m 1 'quorvane VERSION [0-9.]*' CMakeLists.txt | cut -d ' ' -f 3)
ARCH    := $(shell dpkg --print-architecture 2>/dev/null || echo unknown)
# `make deb` writes the game's package and the tools' into DEBDIR.
DEBDIR  := $(BUILD)
DEB     := $(DEBDIR)/quorvane_$(VERSION)_$(ARCH).deb
TOOLS_DEB := $(DEBDIR)/quorvane-tools_$(VERSION)_$(ARCH).deb
PKGDIR  := build/package
# The packages' file times: the newest changelog entry's, so two builds of
# one source give the same packages.
SOURCE_DATE_EPOCH ?= $(shell dpkg-parsechangelog -l packaging/changelog -STimestamp 2>/dev/null)
# The package build's flags are Debian's, every hardening feature on; the
# build folder is written as "build" inside the programs as the sources
# are written as ".", so a build in any folder gives the same bytes.
DEB_FLAGS = $(shell DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get $(1) 2>/dev/null)

DEB_PACKAGES   := dpkg-dev file
BUILD_PACKAGES := g++ make cmake pkg-config libncurses-dev libyaml-cpp-dev
FUZZ_PACKAGES  := clang libclang-rt-14-dev
# The package checks: lintian, hardening-check (devscripts), the desktop
# entry's and the AppStream metadata's validators, bash completion.
PACKAGE_CHECK_PACKAGES := lintian devscripts desktop-file-utils appstream bash-completion
TEST_PACKAGES  := $(BUILD_PACKAGES) libgtest-dev libgmock-dev tmux $(DEB_PACKAGES) \
                  $(PACKAGE_CHECK_PACKAGES) binutils $(FUZZ_PACKAGES)
MAP_PACKAGES   := graphviz
BENCH_PACKAGES := binutils libc6-dev valgrind open-adventure
# The browser build and its tests; each counts as present when its command
# is (node's own npm, a chromium from elsewhere). The page's first font is
# DejaVu Sans Mono.
WEB_PACKAGES   := emscripten:em++ nodejs:node npm:npm chromium:chromium fonts-dejavu-core
WEBDIR  := build/web-build
# The replay tool for node, built apart: it takes wasm exceptions, which
# the page cannot.
WEBNODEDIR := build/web-node
WEBOUT  := build/web
# The native build whose world compiler and compiled world the web build
# uses: build/ for `make web`, the test build for `make test`.
WEB_NATIVE := $(BUILD)
# make web-serve's port, also taken from the environment.
WEB_PORT   ?= 8080
# This emscripten's linker finds acorn only through NODE_PATH.
WEB_ENV    := NODE_PATH=/usr/share/nodejs
# `make fuzz`: seconds per harness; `make test` runs each for a few.
FUZZ_SECONDS       ?= 60
FUZZ_SMOKE_SECONDS := 3

.PHONY: all play test regen bench fuzz map clean packages test-packages web web-serve web-test web-packages install deb deb-packages package-build

all: packages
	@cmake -S . -B $(BUILD) -DQV_WERROR=ON -DQV_TESTS=OFF -DCMAKE_RULE_MESSAGES=OFF >/dev/null
	@cmake --build $(BUILD) -j$(JOBS) -- --no-print-directory -s $(QUIET)

packages:
	@scripts/ensure-packages.sh $(BUILD_PACKAGES)

test-packages:
	@scripts/ensure-packages.sh $(TEST_PACKAGES)

# Plays in a folder of its own, outside build/, so saved games survive
# rebuilds and `make clean`. Only the world files are refreshed there.
# Ctrl-C is a player's way out (status 130), not a failure of make.
play: all
	@mkdir -p $(PLAYDIR)
	@cp $(BUILD)/world/Word.Fil $(BUILD)/world/ROOM.DAT $(BUILD)/world/Text.Dat $(BUILD)/world/Detail.Fil $(BUILD)/world/story.beg $(PLAYDIR)/
	@cd $(PLAYDIR) && { ../$(BUILD)/quorvane || [ $$? -eq 130 ]; }

# Warnings as errors, AddressSanitizer and UndefinedBehaviorSanitizer.
# The package is built first, for the package tests to unpack. Every fuzz
# harness then runs briefly, so none of them stops building or running.
test: test-packages deb
	@cmake -S . -B $(TESTDIR) -DQV_WERROR=ON -DQV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_RULE_MESSAGES=OFF \
	  -DQV_DEB=$(abspath $(DEB)) -DQV_TOOLS_DEB=$(abspath $(TOOLS_DEB)) >/dev/null
	@cmake --build $(TESTDIR) -j$(JOBS) -- --no-print-directory -s $(QUIET)
	@cd $(TESTDIR) && ctest --output-on-failure -j$(JOBS)
	@FUZZ_SECONDS=$(FUZZ_SMOKE_SECONDS) FUZZ_SEEDS_ONLY=1 FUZZ_BUILD_JOBS=$(JOBS) scripts/fuzz.sh
	@$(MAKE) --no-print-directory web-test WEB_NATIVE=$(TESTDIR)

# Rewrites every expected transcript, and the counts docs/WORLD.md quotes,
# from the current build, for review as a diff; new files are listed too.
regen: test-packages
	@cmake -S . -B $(TESTDIR) -DQV_WERROR=ON -DQV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_RULE_MESSAGES=OFF >/dev/null
	@cmake --build $(TESTDIR) -j$(JOBS) -- --no-print-directory -s $(QUIET)
	@scripts/regen-transcripts.sh $(TESTDIR)
	@scripts/regen-world-stats.sh $(TESTDIR)
	@scripts/regen-summary.sh || true

bench: all
	@scripts/ensure-packages.sh $(BENCH_PACKAGES)
	@scripts/bench.sh $(BUILD)

fuzz: packages
	@scripts/ensure-packages.sh $(FUZZ_PACKAGES)
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_BUILD_JOBS=$(JOBS) scripts/fuzz.sh

map: all
	@scripts/ensure-packages.sh $(MAP_PACKAGES)
	@$(BUILD)/quorvane-world map world > docs/map.dot.tmp && mv docs/map.dot.tmp docs/map.dot \
	  || { rm -f docs/map.dot.tmp; exit 1; }
	@dot -Tsvg docs/map.dot -o docs/map.svg
	@echo "docs/map.svg"

# The game for a browser in build/web/: index.html, the page's scripts, the
# game's script and its wasm (the world inside), built for size.
web-packages:
	@scripts/ensure-packages.sh $(WEB_PACKAGES)

ifeq ($(WEB_NATIVE),$(BUILD))
web: all
endif
web: web-packages
	@$(WEB_ENV) emcmake cmake -S . -B $(WEBDIR) -DCMAKE_BUILD_TYPE=Release -DQV_WERROR=ON \
	  -DQV_WORLD_DIR=$(CURDIR)/$(WEB_NATIVE)/world -DQV_WEB_OUT=$(CURDIR)/$(WEBOUT) \
	  -DCMAKE_RULE_MESSAGES=OFF 2> >(grep -v '^configure: ' >&2) >/dev/null
	@$(WEB_ENV) emcmake cmake -S . -B $(WEBNODEDIR) -DCMAKE_BUILD_TYPE=Release -DQV_WERROR=ON \
	  -DQV_WASM_EXCEPTIONS=ON -DCMAKE_RULE_MESSAGES=OFF 2> >(grep -v '^configure: ' >&2) >/dev/null
	@$(WEB_ENV) cmake --build $(WEBDIR) -j$(JOBS) -- --no-print-directory -s $(QUIET)
	@$(WEB_ENV) cmake --build $(WEBNODEDIR) -j$(JOBS) -- --no-print-directory -s $(QUIET)

# Serves build/web/ gzipped on 127.0.0.1:WEB_PORT.
web-serve: web
	@node web/tests/serve.mjs $(WEBOUT) $(WEB_PORT)

# The pinned test packages, from the lock file, when it changed.
web/node_modules/.installed: web/package.json web/package-lock.json
	@cd web && npm ci --no-audit --no-fund --loglevel=error
	@touch $@

# The wasm replay tool on every golden transcript and the walkthrough, then
# the page in headless Chromium.
web-test: web web/node_modules/.installed
	@web/tests/replay-goldens.sh $(WEBNODEDIR)/quorvane-replay.js $(WEB_NATIVE)/quorvane-world \
	  $(WEB_NATIVE)/world $(WEBNODEDIR)/goldens
	@node web/tests/browser-test.mjs $(WEBOUT) $(BUILD)/web-test

# Installs the game, its world, the tools and the manual pages under
# PREFIX, staged under DESTDIR when given. The game finds its world from
# where it is installed, so staging does not change what it plays.
install: package-build
	@DESTDIR="$(DESTDIR)" cmake --install $(PKGDIR) --prefix "$(PREFIX)"

# build/quorvane_VERSION_ARCH.deb and build/quorvane-tools_VERSION_ARCH.deb,
# by CPack; their dependencies come from dpkg-shlibdeps, which reads the
# programs as linked.
deb: deb-packages package-build
	@rm -f $(DEB) $(TOOLS_DEB) $(PKGDIR)/quorvane*_*.deb
	@cd $(PKGDIR) && SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH) cpack -G DEB >cpack.log 2>&1 || \
	  { cat cpack.log; exit 1; }
	@mkdir -p $(DEBDIR)
	@mv $(PKGDIR)/$(notdir $(DEB)) $(DEB) && mv $(PKGDIR)/$(notdir $(TOOLS_DEB)) $(TOOLS_DEB)
	@echo $(DEB)
	@echo $(TOOLS_DEB)

deb-packages:
	@scripts/ensure-packages.sh $(DEB_PACKAGES)

# The programs as a Debian package wants them: linked against the shared
# libraries (which it then depends on), not with copies of them inside,
# and built with Debian's flags.
package-build: packages
	@cmake -S . -B $(PKGDIR) -DQV_WERROR=ON -DQV_TESTS=OFF -DQV_STATIC=OFF -DCMAKE_RULE_MESSAGES=OFF \
	  -DCMAKE_BUILD_TYPE=None \
	  -DCMAKE_CXX_FLAGS="$(call DEB_FLAGS,CPPFLAGS) $(call DEB_FLAGS,CXXFLAGS) -ffile-prefix-map=$(abspath $(PKGDIR))=build" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(call DEB_FLAGS,LDFLAGS)" >/dev/null
	@cmake --build $(PKGDIR) -j$(JOBS) -- --no-print-directory -s $(QUIET)

clean:
	@rm -rf $(BUILD)
