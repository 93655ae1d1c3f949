#!/usr/bin/env bash
# Builds the generator and runs it on the example project:
# examples/DemoApp/Sources in, examples/DemoApp/Generated out.
#
#   bash scripts/run-example.sh
#
# BUILD_DIR sets the build folder (default: build-example), JOBS the number of
# parallel jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/deps.sh
source scripts/deps.sh

kelp_choose_generator
kelp_ensure_packages cmake g++ libicu-dev "${KELP_GENERATOR_PACKAGES[@]}"

build_dir=${BUILD_DIR:-build-example}
kelp_configure "$build_dir" -DKELP_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" -j "$(kelp_jobs)" --target KELPAttributesCodeGenerator

mkdir -p examples/DemoApp/Generated
"$build_dir/KELPAttributesCodeGenerator" -src=examples/DemoApp/Sources -dst=examples/DemoApp/Generated
