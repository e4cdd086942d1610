#!/usr/bin/env bash
# Builds SDL2 and Bullet for WebAssembly from Debian's source packages, once per machine,
# into a cache folder outside the clone (emscripten's own ports download at build time).
# Also writes the emscripten config the web build uses. Prints nothing when the cache is warm.
set -euo pipefail
cache="${PENGUIN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/penguin-web}"
prefix="$cache/prefix"
mkdir -p "$cache"

# Debian's config freezes emscripten's library cache; ours keeps a writable copy beside the libraries.
config="$cache/emscripten.config"
if [ ! -f "$config" ]; then
  mkdir -p "$cache/emcache"
  cp -r /usr/share/emscripten/cache/. "$cache/emcache/" 2>/dev/null || true
  cat > "$config" <<CFG
LLVM_ROOT = '/usr/bin'
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
BINARYEN_ROOT = '/usr'
NODE_JS = '/usr/bin/node'
FROZEN_CACHE = False
CACHE = '$cache/emcache'
CFG
fi
export EM_CONFIG="$config" NODE_PATH=/usr/share/nodejs

[ -f "$prefix/lib/libSDL2.a" ] && [ -f "$prefix/lib/libBulletDynamics.a" ] && exit 0

SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
# apt-get source needs deb-src entries: copy the existing deb entries' URIs, suites and keyrings.
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  src=/etc/apt/sources.list.d/debian.sources
  echo "adding deb-src entries beside the deb entries"
  if [ -f "$src" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$src" | $SUDO tee /etc/apt/sources.list.d/penguin-web-src.sources >/dev/null
  else  # the one-line format
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $SUDO tee /etc/apt/sources.list.d/penguin-web-src.list >/dev/null
  fi
  $SUDO apt-get update -qq
fi

mkdir -p "$cache/src"
cd "$cache/src"
ls -d libsdl2-*/ >/dev/null 2>&1 || apt-get source -qq libsdl2
ls -d bullet-*/ >/dev/null 2>&1 || apt-get source -qq bullet
sdl_src="$(ls -d "$cache"/src/libsdl2-*/ | head -1)"
bullet_src="$(ls -d "$cache"/src/bullet-*/ | head -1)"
jobs="$(nproc)"

if [ ! -f "$prefix/lib/libSDL2.a" ]; then
  echo "building SDL2 for the web (configure takes about 5 minutes, once)"
  emcmake cmake -S "$sdl_src" -B "$cache/build-sdl2" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF >"$cache/build-sdl2.log" 2>&1
  cmake --build "$cache/build-sdl2" -j "$jobs" >>"$cache/build-sdl2.log" 2>&1
  cmake --install "$cache/build-sdl2" >>"$cache/build-sdl2.log" 2>&1
fi

if [ ! -f "$prefix/lib/libBulletDynamics.a" ]; then
  echo "building Bullet for the web"
  emcmake cmake -S "$bullet_src" -B "$cache/build-bullet" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_BULLET3=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON \
    -DUSE_DOUBLE_PRECISION="${BULLET_DOUBLE:-OFF}" >"$cache/build-bullet.log" 2>&1
  cmake --build "$cache/build-bullet" -j "$jobs" >>"$cache/build-bullet.log" 2>&1
  cmake --install "$cache/build-bullet" >>"$cache/build-bullet.log" 2>&1
fi
