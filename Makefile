# The two commands of README.md, `make run` and `make test`, and `make deb`.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVAN_WERROR=ON
DEB_BUILD_DIR ?= build-deb

.PHONY: deps configure build run test deb bench format clean

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: the desktop program needs a graphical session."; \
	  echo "Use the terminal front end instead, for example:"; \
	  echo "  $(BUILD_DIR)/bin/zorvan-cli --help"; \
	  echo "  $(BUILD_DIR)/bin/zorvan-cli sql Zorvan.dll 'select top 5 zi,bh from word'"; \
	  exit 1; \
	fi
	$(BUILD_DIR)/bin/zorvan

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j2

# The Debian package, from a Release build of the programs alone (no tests, no
# benchmarks): $(DEB_BUILD_DIR)/zorvan_VERSION_amd64.deb.
deb: deps
	cmake -S . -B $(DEB_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVAN_WERROR=ON \
	  -DZORVAN_TESTS=OFF -DZORVAN_BENCH=OFF
	cmake --build $(DEB_BUILD_DIR)
	cd $(DEB_BUILD_DIR) && cpack -G DEB
	@ls $(DEB_BUILD_DIR)/zorvan_*.deb

format:
	find src tests tools bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(DEB_BUILD_DIR)
