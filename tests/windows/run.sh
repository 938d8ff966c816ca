#!/usr/bin/env bash
# Runs the Windows build under Wine: its C++ tests (the golden outputs
# among them), the WinHTTP client against the tests' local server, and
# quorvel-cli.exe against the Linux quorvel-cli: the same output, settings
# file and exit status for the same commands, Chinese names and values in
# the arguments, a program folder with a Chinese name, values read with
# @FILE, and two processes saving at once; then the browser face served by
# quorvel-cli.exe, driven by the Linux chromium (tests/windows/face.mjs).
#
#   tests/windows/run.sh [WINDOWS_BUILD_DIR] [LINUX_BIN_DIR]
# (defaults build/windows and build/dev/bin; both built beforehand).
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
win_bin="$root/${1:-build/windows}/bin"
linux_bin="$root/${2:-build/dev/bin}"

# One Wine prefix inside the build folder, one wineserver kept running for
# the whole run (starting Wine afresh for every command costs seconds).
export WINEPREFIX="$root/${1:-build/windows}/wine"
export WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
mkdir -p "$WINEPREFIX"
scratch="$(mktemp -d)"
server_pid=""
face_pid=""
cleanup() {
  [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null || true
  [[ -n "$face_pid" ]] && kill "$face_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
wineserver -p 2>/dev/null || true  # already running: kept
# A new prefix is made without questions: no Mono or Gecko installers.
[[ -f "$WINEPREFIX/system.reg" ]] || wineboot -i >/dev/null 2>&1 || true
wine "$win_bin/quorvel-cli.exe" list >/dev/null 2>&1 || true

failures=0
fail() { echo "windows: FAILED: $*" >&2; failures=$((failures + 1)); }
pass() { echo "windows: ok: $*"; }

# The C++ tests; the HTTP client's against the local server of the Linux build.
coproc server { "$linux_bin/quorvel_test_server"; }
server_pid=$server_PID
read -r port <&"${server[0]}"
if QUORVEL_TEST_SERVER_PORT="$port" wine "$win_bin/quorvel_tests.exe" --gtest_brief=1; then
  pass "C++ tests"
else
  fail "C++ tests"
fi

win() { wine "$win_bin/quorvel-cli.exe" "$@"; }
lin() { "$linux_bin/quorvel-cli" "$@"; }
winpath() { echo "Z:${1//\//\\}"; }

# Output and status of one command on both systems, byte for byte.
same() {
  local what="$1"; shift
  local ls ws
  set +e
  lin "$@" >"$scratch/lin.out" 2>"$scratch/lin.err"; ls=$?
  win "$@" >"$scratch/win.out" 2>"$scratch/win.err"; ws=$?
  set -e
  if [[ $ls != "$ws" ]]; then
    fail "$what: exit $ws under Wine, $ls on Linux ($(head -c 300 "$scratch/win.err"))"
  elif ! cmp -s "$scratch/lin.out" "$scratch/win.out"; then
    fail "$what: output differs"; diff <(head -c 2000 "$scratch/lin.out") <(head -c 2000 "$scratch/win.out") | head -20 >&2
  else
    pass "$what (exit $ls)"
  fi
}

same "list" list
same "controls with a Chinese caption" controls 全屏海报
same "generate with Chinese names and values" generate 全屏轮播－数字导行 链接1=http://shop.test/图片二 动画效果组合框=淡隐淡现 --gbk
same "exit 2: unknown window" generate 没有这个窗口
same "exit 2: unknown control" generate 全屏海报 没有=1

# Program folders with a Chinese name, one per system, saved the same way.
for side in lin win; do
  dir="$scratch/$side/店铺 装修"
  mkdir -p "$dir"
  printf '来自文件的链接 http://shop.test/值' >"$scratch/$side/值.txt"
  if [[ $side == win ]]; then d="$(winpath "$dir")"; f="$(winpath "$scratch/$side/值.txt")"; else d="$dir"; f="$scratch/$side/值.txt"; fi
  $side generate 全屏海报 图片宽度编辑框=1921 链接编辑框=@"$f" --dir "$d" --settings >"$scratch/$side.generate" || fail "$side: generate --settings"
  $side generate 全屏轮播－数字导行 链接2=http://shop.test/第二张 --dir "$d" --settings >/dev/null || fail "$side: second window --settings"
  set +e
  $side preview 全屏海报 --dir "$d" >/dev/null 2>&1; echo "preview without files/: $?" >"$scratch/$side.status"
  $side generate 全屏海报 --dir "$(if [[ $side == win ]]; then winpath "$scratch/$side/值.txt"; else echo "$scratch/$side/值.txt"; fi)" --settings >/dev/null 2>&1
  echo "settings in a file: $?" >>"$scratch/$side.status"
  set -e
done
if cmp -s "$scratch/lin/店铺 装修/confing/配置.ini" "$scratch/win/店铺 装修/confing/配置.ini"; then
  pass "settings file in a Chinese folder, byte for byte"
else
  fail "settings files differ"
fi
cmp -s "$scratch/lin.generate" "$scratch/win.generate" && pass "@FILE with a Chinese file name" || fail "@FILE output differs"
if cmp -s "$scratch/lin.status" "$scratch/win.status" && grep -q ": 1$" "$scratch/win.status" && grep -q ": 3$" "$scratch/win.status"; then
  pass "exit 1 and 3 as on Linux"
else
  fail "exit status: $(tr '\n' ' ' <"$scratch/win.status") under Wine, $(tr '\n' ' ' <"$scratch/lin.status") on Linux"
fi

# Two processes saving at once lose nothing.
dir="$(winpath "$scratch/win/店铺 装修")"
for round in 1 2 3; do
  win generate 全屏海报 图片宽度编辑框=$((1000 + round)) --dir "$dir" --settings >/dev/null &
  a=$!
  win generate 全屏固定背景 图片编辑框=http://shop.test/$round.jpg --dir "$dir" --settings >/dev/null &
  b=$!
  wait $a && wait $b || fail "concurrent saves, round $round"
  got="$(win run 全屏海报 --dir "$dir" --settings --print 图片宽度编辑框)$(win run 全屏固定背景 --dir "$dir" --settings --print 图片编辑框)"
  [[ "$got" == "$((1000 + round))http://shop.test/$round.jpg" ]] || fail "concurrent saves, round $round: read back \"$got\""
done
pass "concurrent saves"

# The browser face of the Windows build, in the Linux chromium.
if [[ ! -d tests/browser/node_modules/playwright-core ]]; then
  (cd tests/browser && npm ci --no-audit --no-fund --loglevel=error) || true
fi
if [[ -x /usr/bin/chromium && -d tests/browser/node_modules/playwright-core ]]; then
  face_dir="$scratch/face/浏览器 界面"
  mkdir -p "$face_dir"
  cp -r "$win_bin/files" "$face_dir/"
  wine "$win_bin/quorvel-cli.exe" serve --dir "$(winpath "$face_dir")" >"$scratch/face.out" 2>"$scratch/face.err" &
  face_pid=$!
  for _ in $(seq 600); do
    [[ -s "$scratch/face.out" ]] && break
    sleep 0.1
  done
  address="$(head -n 1 "$scratch/face.out" | tr -d '\r')"
  if [[ -z "$address" ]]; then
    fail "browser face: quorvel-cli.exe serve printed no address ($(head -c 300 "$scratch/face.err"))"
  elif timeout 120 node tests/windows/face.mjs "$address"; then
    pass "browser face served under Wine, in chromium"
  else
    fail "browser face served under Wine"
  fi
  kill "$face_pid" 2>/dev/null || true
  wait "$face_pid" 2>/dev/null || true
  face_pid=""
else
  fail "browser face: chromium or tests/browser/node_modules missing (bash tests/browser/run.sh installs them)"
fi

if ((failures)); then
  echo "windows: $failures check(s) failed" >&2
  exit 1
fi
echo "windows: every check passed"
