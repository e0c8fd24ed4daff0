# The front door. Each target first installs the Debian packages it lacks; CMake does the rest.

JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60

.PHONY: build demo test sanitize clang debug-install install bench soak fuzz format check-format lint regenerate clean packages

# $(call compile,preset[,target])
compile = cmake --preset $(1) --log-level=WARNING && cmake --build build/$(1) -j $(JOBS) $(if $(2),--target $(2))
sources = git ls-files -co --exclude-standard '*.h' '*.cc' ':!orb/generated' ':!include/zorv/generated'

build: packages
	$(call compile,release)

# The bank example: its IDL compiled, the naming daemon, the bank's server and a client, all on loopback.
demo: packages
	$(call compile,release,nmsrv nmadmin refdump bank_server bank_client)
	examples/bank/run-demo build/release/bin build/release/examples/bank

test: build
	ctest --preset release -j $(JOBS)

sanitize: packages
	$(call compile,asan)
	ctest --preset asan -j $(JOBS)
	$(call compile,tsan,threaded_tests)
	ctest --preset tsan -j $(JOBS)

# Everything, tests included, compiled by clang as well.
clang: packages
	$(call compile,clang)

# The clang build is a Debug build: it installs the same deliverables as the Release build, each named with the
# suffix d, and serves programs built against it from a moved prefix.
debug-install: build clang
	tests/install/check-deliverables build/release build/clang
	tests/install/check-install build/clang

install: build
	cmake --install build/release --prefix $(PREFIX)

# Each benchmark program in turn; compare figures of one run only.
bench: packages
	$(call compile,bench)
	@for program in build/bench/bench/bin/*; do [ -x "$$program" ] && "$$program"; done; true

# The long soak: a million calls through every pair of concurrency models while faults are injected.
soak: packages
	$(call compile,release,soak)
	build/release/tests/bin/soak --calls 1000000 --seconds 1500 --clients 4 --threads 4 --pause 20

# Each fuzzer for FUZZ_SECONDS, from its seed corpus; new findings stay in build/fuzz/corpus. An input that leaks
# fails the run as a crash does: the fuzz preset builds with the address sanitizer, whose leak checker this needs.
fuzz: packages
	$(call compile,fuzz)
	@for program in build/fuzz/fuzz/bin/*; do \
	  [ -x "$$program" ] || continue; \
	  name=$$(basename "$$program"); mkdir -p build/fuzz/corpus/$$name; \
	  seeds=$$( [ -d fuzz/corpus/$$name ] && echo fuzz/corpus/$$name ); \
	  "$$program" -max_total_time=$(FUZZ_SECONDS) -detect_leaks=1 -print_final_stats=1 build/fuzz/corpus/$$name $$seeds || exit 1; \
	done

format: packages
	$(sources) | xargs clang-format -i

check-format: packages
	$(sources) | xargs clang-format --dry-run --Werror

# clang-tidy over the libraries, the programs and the examples, and the direction of the includes. The release
# build's commands carry the link-time optimisation flags of GCC, which clang does not know.
lint: check-format build
	scripts/check-includes
	$(sources) | grep -E '^(orb|idl|coss|tools|examples)/.*\.cc$$' | \
	  xargs -P $(JOBS) -n 1 clang-tidy --quiet -p build/release --extra-arg=-Wno-ignored-optimization-argument

# The ORB's own generated code, written from its IDL by the compiler just built.
regenerate: packages
	$(call compile,release,zorv-idl)
	scripts/generate-orb-code build/release/bin/zorv-idl include/zorv/generated orb/generated

clean:
	rm -rf build

packages:
	@scripts/install-packages
