#!/usr/bin/env bash
# Installs the build into a staging directory (DESTDIR) and builds a small C
# program against it twice: through pkg-config and through find_package. Both
# programs run, and the installed tools start.
# Usage: consumer_test.sh BUILD_DIR SOURCE_DIR C_COMPILER CMAKE
set -euo pipefail
build=$1 src=$2 cc=$3 cmake=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /opt/tr104 >/dev/null
root="$work/stage/opt/tr104"
lib=$(dirname "$(find "$root" -name 'libtr104.so' -print -quit)")
for needed in libv2lin.so libtr069_agent.so libbsp_version.so pkgconfig/tr104.pc cmake/tr104/tr104Config.cmake; do
  [ -e "$lib/$needed" ] || { echo "not installed: $needed"; exit 1; }
done

echo "== pkg-config"
export PKG_CONFIG_PATH="$lib/pkgconfig"
# shellcheck disable=SC2046
"$cc" -o "$work/by-pkg-config" "$src/consumer.c" $(pkg-config --cflags --libs tr104)
LD_LIBRARY_PATH="$lib" "$work/by-pkg-config"

echo "== find_package"
"$cmake" -S "$src/consumer" -B "$work/by-find-package" -DCMAKE_PREFIX_PATH="$root" -DCMAKE_C_COMPILER="$cc" >/dev/null
"$cmake" --build "$work/by-find-package" >/dev/null
"$work/by-find-package/consumer"

echo "== installed tools start"
for tool in tr104ctl tr104-voiced; do
  set +e
  "$root/bin/$tool" --help >/dev/null 2>&1
  rc=$?
  set -e
  [ "$rc" -ne 127 ] || { echo "$tool does not start"; exit 1; }
done
echo "install consumer: ok"
