# The two commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc)
TEST_BUILD := build
PLAY_BUILD := build-release
BENCH_BUILD := build-bench
PICTURES_BUILD := build-pictures

.PHONY: play test deps bench fuzz clean pictures

deps:
	@./scripts/install-deps.sh

# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer; GL tests get a display.
test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCAVE_PAWS_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j$(JOBS)
	cd $(TEST_BUILD) && xvfb-run -a ctest --output-on-failure -j$(JOBS)

play: deps
	cmake -S . -B $(PLAY_BUILD) -DCMAKE_BUILD_TYPE=Release -DCAVE_PAWS_TESTS=OFF
	cmake --build $(PLAY_BUILD) -j$(JOBS) --target cave-paws
	./$(PLAY_BUILD)/cave-paws

# Release build without sanitizers; not part of the tests. The GL benchmark needs a display, so
# every benchmark gets one from xvfb-run (a desktop session's own display is not used).
bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DCAVE_PAWS_TESTS=OFF -DCAVE_PAWS_BENCH=ON
	cmake --build $(BENCH_BUILD) -j$(JOBS)
	@set -e; for b in $(BENCH_BUILD)/bench_*; do echo "== $$b"; \
		xvfb-run -a $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

# Renders the icons and shop pictures from the model recipes and draws the flat pictures, into
# content/assets/Textures (committed). Not part of the tests: GL output may differ by a bit between
# machines. The frames are 1024 square, so Xvfb gets a screen that holds them.
pictures: deps
	cmake -S . -B $(PICTURES_BUILD) -DCMAKE_BUILD_TYPE=Release -DCAVE_PAWS_TESTS=OFF
	cmake --build $(PICTURES_BUILD) -j$(JOBS) --target cave-paws-pictures
	xvfb-run -a -s "-screen 0 1280x1280x24" ./$(PICTURES_BUILD)/cave-paws-pictures content/assets

clean:
	rm -rf $(TEST_BUILD) $(PLAY_BUILD) $(BENCH_BUILD) $(PICTURES_BUILD)
