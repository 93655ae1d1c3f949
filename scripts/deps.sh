# Shared by the set-up scripts (sourced, not run): makes sure the Debian
# packages a build needs are installed, and configures a CMake build folder.
#
# As root, missing packages are installed with apt-get. Otherwise the apt-get
# line that would install them is printed and the calling script stops. When
# everything is there, this costs one dpkg-query.

# Prints the names of the given packages that are not installed.
kelp_missing_packages() {
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      printf '%s\n' "$package"
    fi
  done
}

# Installs the given packages when missing (as root), or stops with the
# apt-get line to run (otherwise).
kelp_ensure_packages() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "note: no dpkg here; make sure these (or their equivalents) are installed: $*" >&2
    return 0
  fi
  local missing
  missing=$(kelp_missing_packages "$@" | tr '\n' ' ')
  missing=${missing% }
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing Debian packages: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086 # one word per package
    apt-get install -y -qq --no-install-recommends $missing
  else
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y $missing" >&2
    exit 1
  fi
}

# Chooses the CMake generator: Ninja when it is installed or can be (root),
# otherwise make when that is there. Sets KELP_GENERATOR and prints nothing.
# Call it before kelp_ensure_packages and add "${KELP_GENERATOR_PACKAGES[@]}".
kelp_choose_generator() {
  KELP_GENERATOR_PACKAGES=()
  if command -v ninja >/dev/null 2>&1; then
    KELP_GENERATOR="Ninja"
  elif [ "$(id -u)" -ne 0 ] && command -v make >/dev/null 2>&1; then
    KELP_GENERATOR="Unix Makefiles"
  else
    KELP_GENERATOR="Ninja"
    KELP_GENERATOR_PACKAGES=(ninja-build)
  fi
}

# kelp_configure BUILD_DIR [cmake options...]: configures the build folder.
# A folder configured before keeps its generator.
kelp_configure() {
  local build_dir=$1
  shift
  if [ -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" "$@" >/dev/null
  else
    cmake -S . -B "$build_dir" -G "$KELP_GENERATOR" "$@"
  fi
}

# The number of parallel build and test jobs: JOBS, or the number of cores.
kelp_jobs() {
  if [ -n "${JOBS:-}" ]; then
    echo "$JOBS"
  else
    nproc 2>/dev/null || echo 2
  fi
}
