# Shared by the scripts of tools/: paths, package installation, the locale.
# Source it; it defines functions and ZELK_ROOT / ZELK_BUILD.

ZELK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Every build folder (Windows build, native build, Wine prefix, locale) lives here;
# ZELK_BUILD lets parallel runs keep apart.
ZELK_BUILD=${ZELK_BUILD:-$ZELK_ROOT/build}
case "$ZELK_BUILD" in /*) ;; *) ZELK_BUILD=$ZELK_ROOT/$ZELK_BUILD ;; esac
export ZELK_ROOT ZELK_BUILD

zelk_packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 xvfb xauth xdotool
  imagemagick fonts-ipafont-gothic fonts-wine locales cmake ninja-build clang
  libclang-rt-14-dev googletest osslsigncode libx11-dev zip python3)

say() { printf 'zelk: %s\n' "$*" >&2; }

zelk_install_packages() {
  local missing=() p
  for p in "${zelk_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    say "missing packages: ${missing[*]} (run as root, or install them with apt-get)"
    return 1
  fi
  say "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null || return 1
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || { say "apt-get install failed"; return 1; }
}

# Wine takes code page 932 from LC_ALL, but Japanese file names only work when glibc
# has a real locale of that name; build one inside the project instead of the system.
zelk_make_locale() {
  export LOCPATH=$ZELK_BUILD/locale
  if [ ! -f "$LOCPATH/ja_JP.UTF-8/LC_CTYPE" ]; then
    mkdir -p "$LOCPATH"
    localedef -i ja_JP -f UTF-8 "$LOCPATH/ja_JP.UTF-8" >/dev/null 2>&1 ||
      [ -f "$LOCPATH/ja_JP.UTF-8/LC_CTYPE" ] ||
      cp -r /usr/lib/locale/C.utf8 "$LOCPATH/ja_JP.UTF-8"
  fi
  [ -f "$LOCPATH/ja_JP.UTF-8/LC_CTYPE" ]
}

zelk_jobs() {
  local n
  n=${ZELK_JOBS:-$(nproc 2>/dev/null || echo 2)}
  echo "$n"
}

# Configures and builds one of the two builds: win (cross) or native.
zelk_build() {
  local kind=$1 dir toolchain options=()
  dir=$ZELK_BUILD/$kind
  case "$kind" in
    win) toolchain=$ZELK_ROOT/cmake/mingw-w64-x86_64.cmake ;;
    native) toolchain=$ZELK_ROOT/cmake/native-clang.cmake ;;
    # Benchmarks measure optimised code without sanitizers.
    native-release) toolchain=$ZELK_ROOT/cmake/native-clang.cmake
      options=(-DZELK_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release) ;;
    win-release) toolchain=$ZELK_ROOT/cmake/mingw-w64-x86_64.cmake
      options=(-DCMAKE_BUILD_TYPE=Release) ;;
  esac
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$ZELK_ROOT" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${options[@]}" >/dev/null || return 1
  fi
  shift
  cmake --build "$dir" -j "$(zelk_jobs)" "$@"
}
