#!/usr/bin/env bash
# Starts the real program under Xvfb with a prepared settings store, waits for
# its window, closes it through the window manager and expects exit code 0.
set -u
exe=$1
work=$(mktemp -d)
trap 'kill $wm_pid $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/.config XDG_CACHE_HOME=$work/.cache XDG_DATA_HOME=$work/.local/share
mkdir -p "$XDG_CONFIG_HOME/OstrelinLtd"
printf '[General]\nexternal_tools_setup_done=true\n' > "$XDG_CONFIG_HOME/OstrelinLtd/Quillora.conf"
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5

"$exe" >"$work/out.log" 2>&1 &
app_pid=$!
if ! timeout 30 xdotool search --sync --onlyvisible --name '^Quillora 2\.0$' >/dev/null; then
  echo "window titled 'Quillora 2.0' never appeared"; cat "$work/out.log"; kill $app_pid; exit 1
fi
if [ -n "${QUILLORA_SCREENSHOT:-}" ]; then import -window root "$QUILLORA_SCREENSHOT"; fi
wmctrl -c 'Quillora 2.0'
for _ in $(seq 100); do kill -0 $app_pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $app_pid 2>/dev/null; then echo "program did not end after closing its window"; kill $app_pid; exit 1; fi
wait $app_pid
code=$?
echo "exit code $code"
exit $code
