#!/usr/bin/env bash
# Builds the generator and its tests and runs the tests.
#
#   bash scripts/test.sh [extra CMake options]
#
# BUILD_DIR sets the build folder (default: build), JOBS the number of parallel
# jobs (default: the number of cores). Under CI (CI=true) warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/deps.sh
source scripts/deps.sh

kelp_choose_generator
# clang and GNUstep's Foundation let the tests compile, link and run the
# generated Objective-C.
kelp_ensure_packages cmake g++ libicu-dev libgtest-dev clang libgnustep-base-dev "${KELP_GENERATOR_PACKAGES[@]}"

build_dir=${BUILD_DIR:-build}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
kelp_configure "$build_dir" -DKELP_TESTS=ON -DKELP_WERROR="$werror" "$@"
cmake --build "$build_dir" -j "$(kelp_jobs)"
ctest --test-dir "$build_dir" --output-on-failure -j "$(kelp_jobs)"
