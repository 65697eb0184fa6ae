# The two commands of the README, and a few more for developers.
JOBS ?= $(shell nproc)
RELEASE := build/release
DEBUG := build/debug
FUZZ := build/fuzz
RUN_ARGS ?=
SIM_ARGS ?=
FUZZ_JSON_TARGETS := fuzz-checkin-reply fuzz-interstitial-ratio fuzz-lives-time-reply fuzz-locale fuzz-native-reload \
  fuzz-notification-schedule fuzz-player-centered-rank fuzz-promoted-apps fuzz-settings
FUZZ_JSON_MAX_LEN := 262144

.PHONY: deps run sim test test-arm64 test-armv7 bench fuzz release debug clean assets

deps:
	@scripts/install-deps

release: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE) -j $(JOBS)

debug: deps
	cmake -S . -B $(DEBUG) -DCMAKE_BUILD_TYPE=Debug -DMIRELO4_SANITIZE=ON
	cmake --build $(DEBUG) -j $(JOBS)

# The game in a window, with the maker-server emulator on a free loopback port. RUN_ARGS="--lang ja" and so on.
run: release
	scripts/with-maker-server $(RELEASE) $(RELEASE)/mirelo4 $(RUN_ARGS)

sim: release
	$(RELEASE)/mirelo4-sim --data assets/data/sample.xml --runs 2000 --plot $(RELEASE)/balance.svg $(SIM_ARGS)
	@echo "histogram of days survived per strategy: $(RELEASE)/balance.svg"

test: debug
	ctest --test-dir $(DEBUG) --output-on-failure -j $(JOBS)

# The whole suite cross-built for a phone's processor into build/arm64 or build/armv7 and run under qemu (the
# programs the tests start too). Release, without the sanitizers: qemu runs optimised code several times faster,
# and the host's `make test` already runs every test with AddressSanitizer and UndefinedBehaviorSanitizer.
test-arm64 test-armv7: test-%:
	@scripts/install-deps --arm
	cmake -S . -B build/$* -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/linux-$*.cmake -DCMAKE_BUILD_TYPE=Release
	cmake --build build/$* -j $(JOBS)
	ctest --test-dir build/$* --output-on-failure -j $(JOBS)

bench: release
	@for b in $(RELEASE)/bench/mirelo4-bench-*; do echo "== $$(basename $$b)"; $$b --benchmark_min_time=0.2; done

fuzz:
	@scripts/install-deps --fuzz
	cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DMIRELO4_FUZZ=ON
	cmake --build $(FUZZ) -j $(JOBS)
	@# Each target grows its own corpus in the build folder, starting from tests/fuzz/seeds/<target> where there is one;
	@# fuzz-plist starts from the game's own sheets. The JSON readers get inputs as long as a file or a reply (deep
	@# nesting needs length), the others libFuzzer's default.
	@for f in $(FUZZ)/fuzz/fuzz-*; do n=$$(basename $$f); echo "== $$n"; mkdir -p $(FUZZ)/corpus/$$n; \
	  if [ $$n = fuzz-plist ]; then cp -n assets/artworks/*.plist $(FUZZ)/corpus/$$n/; fi; \
	  case " $(FUZZ_JSON_TARGETS) " in *" $$n "*) len=-max_len=$(FUZZ_JSON_MAX_LEN);; *) len=;; esac; \
	  $$f -max_total_time=$${FUZZ_SECONDS:-60} -print_final_stats=1 $$len $(FUZZ)/corpus/$$n \
	    $$(ls -d tests/fuzz/seeds/$$n 2>/dev/null) || exit 1; done

# Regenerates the committed pictures and sounds under assets/ (see tools/art/README.md).
# Debian's own Python is named on purpose: it is the one that carries python3-pil.
assets:
	@scripts/install-deps --assets
	/usr/bin/python3 tools/art/generate.py

clean:
	rm -rf build
