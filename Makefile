# Thin wrapper over CMake. `make run` and `make test` do all set-up on a fresh machine.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
PACKAGES := g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools zlib1g-dev libdeflate-dev libfontconfig-dev libgtest-dev libgmock-dev libbenchmark-dev clang-format \
            fonts-ipafont-mincho fonts-ipafont-gothic fonts-liberation2 xvfb xauth libgl-dev libxcb1-dev pkgconf qt6-wayland dpkg-dev
# What the tests need beyond the program: the programs the outputs are read back with (poppler,
# LibreOffice, Inkscape), fontconfig's tools for the face aliases, the package checker, a Wayland
# compositor with a headless backend, and a window manager and X tools for the tests on Xvfb; only
# `make test` installs them, never `make run`.
TEST_PACKAGES := poppler-utils libreoffice-draw libreoffice-writer libreoffice-impress inkscape python3 fontconfig \
                 lintian weston desktop-file-utils openbox xdotool imagemagick strace
EXAMPLE := examples/sample.zep
# The fuzz targets need clang with its libFuzzer runtime; `make test` does not (it replays their corpora
# with the ordinary builds).
FUZZ_BUILD := build-fuzz
FUZZ_PACKAGES := clang libclang-rt-dev
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := graphfile datatext reading metafile figure heximport

PREFIX ?= /usr/local

.PHONY: soak setup setup-fuzz setup-test bench-setup build build-asan test run bench bench-peers bench-startup bench-thumbnail fuzz clean format format-check install uninstall package

# Installs those of the Debian packages given that are missing.
define install_missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -z "$$missing" ]; then exit 0; fi; \
	echo "Installing: $$missing"; \
	if [ "$$(id -u)" = 0 ]; then \
	  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then \
	  sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	else \
	  echo "Please run: sudo apt-get update && sudo apt-get install -y $$missing"; exit 1; \
	fi
endef

setup:
	$(call install_missing,$(PACKAGES))

setup-test: setup
	$(call install_missing,$(TEST_PACKAGES))

setup-fuzz: setup
	$(call install_missing,$(FUZZ_PACKAGES))

# The project's own builds treat compiler warnings as errors (ZEP_WERROR).
$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEP_WERROR=ON

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEP_SANITIZE=ON -DZEP_BENCH=OFF -DZEP_WERROR=ON

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: setup $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The sources must be formatted; both builds (warnings are errors) run every test; any failure or
# sanitizer report fails the target.
test: setup-test format-check build build-asan
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The soak: the window of the sanitizer build under Xvfb with random events for SOAK_MINUTES from the
# generator seeded with SOAK_SEED; a crash, a sanitizer report, a main thread that does not answer for
# 5 s or a resident set past SOAK_RSS_MB fails it. Not part of `make test`.
SOAK_MINUTES ?= 10
SOAK_SEED ?= 1
SOAK_RSS_MB ?= 2500
soak: setup-test build-asan
	xvfb-run -a -s "-screen 0 1280x1024x24" bash tests/soak/soak.sh $(ASAN_BUILD)/bin/zepgraph \
	  $(SOAK_MINUTES) $(SOAK_SEED) $(SOAK_RSS_MB) $(EXAMPLE)

$(FUZZ_BUILD)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEP_FUZZ=ON -DZEP_BENCH=OFF

# Runs every fuzz target for FUZZ_SECONDS, one after another. New inputs collect in
# $(FUZZ_BUILD)/corpus/<target>, failures in $(FUZZ_BUILD)/artifacts; an input worth keeping goes into
# tests/fuzz/corpus/<target>, where `make test` replays it.
fuzz: setup-fuzz $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@mkdir -p $(FUZZ_BUILD)/artifacts
	@for t in $(FUZZ_TARGETS); do \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ./$(FUZZ_BUILD)/bin/fuzz_$$t $(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus/$$t -max_total_time=$(FUZZ_SECONDS) \
	    -timeout=25 -rss_limit_mb=2048 -max_len=65536 -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$t- -print_final_stats=1 \
	    || exit 1; \
	done

# Starts the program on the example graph; with no display the graph is drawn into a PNG file instead.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  ./$(BUILD)/bin/zepgraph $(EXAMPLE); \
	else \
	  ./$(BUILD)/bin/zepgraph --render $(BUILD)/example.png $(EXAMPLE) >/dev/null && \
	  echo "No display: the graph $(EXAMPLE) was drawn into $(BUILD)/example.png (zepgraph --render $(BUILD)/example.png $(EXAMPLE))."; \
	fi

# The programs (stripped), their libraries, help pages, manuals, examples and desktop files under
# PREFIX (by default /usr/local), below DESTDIR when it is given: `make install PREFIX=/usr
# DESTDIR=/tmp/stage`. Installed under PREFIX itself, the desktop, MIME and icon caches are refreshed.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip
	@if [ -z "$(DESTDIR)" ]; then cmake/refresh_caches.sh "$(PREFIX)"; fi

# Removes exactly the files the last `make install` put there (the build's install_manifest.txt).
uninstall:
	DESTDIR="$(DESTDIR)" cmake/uninstall.sh $(BUILD)/install_manifest.txt
	@if [ -z "$(DESTDIR)" ]; then cmake/refresh_caches.sh "$(PREFIX)"; fi

# A Debian package of the same files under /usr, in $(BUILD)/: zepgraph_VERSION_ARCH.deb.
package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

# The peers zepbatch is timed against, the whole-process timer, and the X server with a window manager
# that the window's start is timed on; only the benchmarks need them.
BENCH_PACKAGES := hyperfine grace gnuplot-nox jq bc time xvfb openbox x11-utils python3 python3-matplotlib
bench-setup:
	$(call install_missing,$(BENCH_PACKAGES))

# zepbatch against gracebat and gnuplot on the same 16000 points, as ratios within interleaved rounds;
# then a thousand graph files drawn by zepbatch --each against loops of the peers and of zepbatch.
bench-peers: build bench-setup
	bench/peers.sh $(BUILD)/bin/zepbatch
	bench/many.sh $(BUILD)/bin/zepbatch

# The start of zepgraph on the example graph to the first drawn graph, on Xvfb with openbox and on the
# offscreen platform, against the target of 150 ms.
bench-startup: build bench-setup
	bench/startup.sh $(BUILD)/bin/zepgraph

# The thumbnailer on every example graph at 256 and 512 pixels, against 200 ms a thumbnail.
bench-thumbnail: build bench-setup
	bench/thumbnail.sh $(BUILD)/bin/zepgraph

# The sources in the repository's clang-format style: `format` rewrites them, `format-check` only reports.
FORMAT_SOURCES = $(shell git ls-files '*.cpp' '*.h')
format: setup
	@clang-format -i $(FORMAT_SOURCES)

format-check: setup
	@clang-format --dry-run -Werror $(FORMAT_SOURCES)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
