# The front door. Each target first installs the Debian packages it lacks; CMake does the rest.

JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: build test sanitize install format check-format lint clean packages

# $(call compile,preset[,target])
compile = cmake --preset $(1) --log-level=WARNING && cmake --build build/$(1) -j $(JOBS) $(if $(2),--target $(2))
sources = git ls-files -co --exclude-standard '*.h' '*.cc' ':!orb/generated'

build: packages
	$(call compile,release)

test: build
	ctest --preset release -j $(JOBS)

sanitize: packages
	$(call compile,asan)
	ctest --preset asan -j $(JOBS)
	$(call compile,tsan,threaded_tests)
	ctest --preset tsan -j $(JOBS)

install: build
	cmake --install build/release --prefix $(PREFIX)

format: packages
	$(sources) | xargs clang-format -i

check-format: packages
	$(sources) | xargs clang-format --dry-run --Werror

lint: check-format build
	$(sources) | grep '\.cc$$' | grep -v '^tests/' | xargs -P $(JOBS) -n 1 clang-tidy --quiet -p build/release

clean:
	rm -rf build

packages:
	@scripts/install-packages
