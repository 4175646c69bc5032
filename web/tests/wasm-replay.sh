#!/usr/bin/env bash
# The replay tool built to wasm, run by node with the native tool's
# arguments; QV_REPLAY_JS names the script. (node 20 needs its fetch off
# for this emscripten's output.)
exec node --no-experimental-fetch "$QV_REPLAY_JS" "$@"
