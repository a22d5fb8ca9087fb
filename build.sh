#!/usr/bin/env bash
# The project's two commands:
#   ./build.sh play   builds the game natively and plays; options after "play" go to the game (-help)
#   ./build.sh test   builds and runs every test on every target and sanitizer preset
# Whatever a fresh machine lacks is installed first (apt-get as root; otherwise the packages are named).
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "$0")"

need_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "Missing packages: ${missing[*]}. Install them (as root: apt-get install ${missing[*]}) and run again." >&2
    exit 1
  fi
}

play_packages=(cmake ninja-build g++)
native_packages=(cmake ninja-build g++ libgtest-dev libgmock-dev googletest libbenchmark-dev)
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64)
proof_packages=(clang-14 libclang-rt-14-dev valgrind clang-format-14)

# The house style (.clang-format) over every C++ source of the repository; lists the files that
# differ and fails when one does.
check_style() {
  local files
  mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find engine game_module tests tools bench fuzz \( -name '*.cpp' -o -name '*.h' \))
  clang-format-14 --dry-run --Werror "${files[@]}"
}

# Wine's server and services start once, not inside the first test; the prefix lives in the build tree.
with_wine() {
  export WINEPREFIX="$PWD/build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  wineserver -p
  /usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1 || true
  local status=0
  "$@" || status=$?
  wineserver -k || true
  return $status
}

case "${1:-}" in
  play)
    shift
    need_packages "${play_packages[@]}"
    cmake --workflow --preset play
    # The game reads the content where it is edited, not the build tree's copy, and sees paths the
    # way the caller wrote them.
    repo=$PWD
    cd "$caller_dir"
    exec "$repo/build/play/engine/Launch/Veskarin" "-content=$repo/content" "$@"
    ;;
  test)
    need_packages "${native_packages[@]}" "${windows_packages[@]}" "${proof_packages[@]}"
    # The style first; then each preset builds and runs the whole suite; linux also runs the default
    # session under valgrind, fuzz runs each fuzz target for a bounded time. The times are printed
    # at the end.
    timings=()
    timed() {
      local name=$1 start=$SECONDS
      shift
      echo "== $name"
      "$@"
      timings+=("$name $((SECONDS - start)) s")
      echo "== $name took $((SECONDS - start)) s"
    }
    timed style check_style
    for preset in linux linux-asan linux-tsan; do
      timed "$preset" cmake --workflow --preset "$preset"
    done
    timed windows with_wine cmake --workflow --preset windows
    timed fuzz cmake --workflow --preset fuzz
    echo "== times: ${timings[*]/%/;}"
    ;;
  *)
    echo "usage: $0 play [options] | $0 test   (options of the game: $0 play -help)" >&2
    exit 2
    ;;
esac
