# The whole set-up on a fresh Debian machine: missing packages, configure, build.
.PHONY: all deps configure build run test test-asan package bench fuzz format clean

all: build

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default

run: build
	./build/bin/panelcrew

test: build
	@ctest --preset default

# The whole suite again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, in its own folder.
test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

# The Debian package, build/panelcrew_VERSION_ARCH.deb.
package: build
	@cmake --build --preset default --target package

bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench
	@./build-bench/bench/panelcrew-bench
	@./build-bench/bench/panelcrew-bench-splash
	@./build-bench/bench/panelcrew-bench-window
	@./build-bench/bench/panelcrew-bench-compile
	@./build-bench/bench/panelcrew-bench-undo

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz

format:
	@find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan build-bench build-fuzz
