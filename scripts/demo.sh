#!/usr/bin/env bash
# Shows tr104ctl at work: builds the library, the simulated voice process
# tr104-voiced and tr104ctl, then, in a private IPC namespace (so nothing on
# this machine sees the queues), starts tr104-voiced as a SIP voice process,
# dumps the voice parameters, changes some and reads them back (a refused value
# too), runs a line test, and dumps them again with tr104-voiced as an H.248
# voice process.
# Usage: scripts/demo.sh
set -euo pipefail

# ---- inside the namespace: scripts/demo.sh --inner BUILD_DIR
if [ "${1:-}" = "--inner" ]; then
  build=$2
  ctl=$build/tools/tr104ctl/tr104ctl
  voiced=$build/sim/tr104-voiced
  work=$(mktemp -d)
  # The library's seams: its configuration files in a scratch directory, and a
  # protocol switch restarts nothing.
  export TR104_CONFIG_DIR=$work TR104_RESTART_COMMAND=true
  pid=
  stop_voiced() {
    if [ -n "$pid" ]; then
      kill -TERM "$pid" 2>/dev/null || true
      wait "$pid" || true
      sed -n '2,$p' "$work/voiced.log"
      pid=
    fi
  }
  trap 'stop_voiced; rm -rf "$work"' EXIT
  start_voiced() {
    "$voiced" --protocol "$1" >"$work/voiced.log" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
      if grep -q 'answering as' "$work/voiced.log"; then
        head -n 1 "$work/voiced.log"
        return 0
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    echo "tr104-voiced did not start:" >&2
    cat "$work/voiced.log" >&2
    exit 1
  }
  heading() { printf '\n==== %s\n' "$*"; }
  show() {
    printf '$ tr104ctl'
    printf ' %q' "$@"
    printf '\n'
    "$ctl" "$@"
  }
  # A call that is meant to be refused: its message and exit status.
  refused() {
    local rc=0
    show "$@" || rc=$?
    echo "(exit status $rc)"
  }

  name=InternetGatewayDevice.Services.VoiceService.1.VoiceProfile.1.Line.1.CallingFeatures.CallerIDName

  heading "Start the voice process as SIP"
  start_voiced sip
  heading "Every parameter under SIP"
  show dump
  heading "Change line 1's caller ID name and read it back"
  show get "$name"
  show set "$name" "Front door"
  show get "$name"
  root=InternetGatewayDevice.Services.VoiceService.1
  heading "Addresses are given and shown in dotted form; a bad value is refused before anything is sent"
  show set "$root.X_Gateway.IpParams.DNSServer1" 192.168.1.53
  show get "$root.X_Gateway.IpParams.DNSServer1"
  refused set "$root.X_Gateway.IpParams.DNSServer1" 192.168.1.256
  refused set "$root.VoiceProfile.1.Line.1.Enable" on
  heading "Several values in one call, checked first and then set in order; JSON for programs"
  show set "$root.X_Gateway.Timers.BusyToneTimer" 45 "$root.X_Gateway.Timers.NoAnswerTimer" 90
  show --json get "$root.X_Gateway.Timers.BusyToneTimer" "$root.X_Gateway.Timers.NoAnswerTimer"
  tests=InternetGatewayDevice.Services.VoiceService.1.PhyInterface.1.Tests
  heading "Start port 1's outer line test, and read its results once it has run (2 s)"
  show set "$tests.TestState" Requested
  sleep 2.2
  show get "$tests.X_Gateway.Conclusion"
  show get "$tests.X_Gateway.ABDCVoltage"
  show get "$tests.X_Gateway.RingerEquivalence"
  show get "$tests.X_Gateway.Ringer"
  heading "Stop the voice process"
  stop_voiced
  heading "Start the voice process as H.248"
  start_voiced h248
  heading "Every parameter under H.248 (the SIP-only ones are left out)"
  show dump
  heading "Stop the voice process"
  stop_voiced
  exit 0
fi

# ---- outside: build, then run the steps above in a private IPC namespace
cd "$(dirname "$0")/.."
source scripts/need-packages.sh
need_packages cmake make g++
log=$(mktemp)
trap 'rm -f "$log"' EXIT

preset=release
cmake --list-presets 2>/dev/null | grep -q '"release"' || preset=dev
echo "==== Build ($preset)"
if cmake --preset "$preset" >"$log" 2>&1; then
  build=build/$preset
else
  # The preset also builds the tests and benchmarks; without their packages, build
  # only what the demo needs, in a folder of its own.
  build=build/demo
  echo "(preset $preset did not configure; building the tool and the daemon alone in $build)"
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTR104_BUILD_TESTS=OFF -DTR104_BUILD_BENCH=OFF \
    >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
fi
cmake --build "$build" -j "$(nproc)" --target tr104ctl tr104-voiced >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
echo "built $build/tools/tr104ctl/tr104ctl and $build/sim/tr104-voiced"

if [ "$(id -u)" -eq 0 ]; then
  namespace=(unshare --ipc)
else
  namespace=(unshare --user --map-root-user --ipc)
fi
"${namespace[@]}" bash "$0" --inner "$PWD/$build"
