#!/bin/sh
# bench/amf/side-by-side.sh PEER_DIR [BENCH_AMF_FILE] [ROUNDS] [SAMPLES]: times the npm peer codec
# and our decoder on the same reply in one run, alternating the two, each with its peak memory.
# Each takes the median of SAMPLES timed batches (default 10); on a core that has been idle the
# first few hundred milliseconds run slower, so 50 measures both codecs warm.
set -eu
peer=$(cd "$1" && pwd)
bin=$(realpath "${2:-build/release/bench/amf/bench_amf_file}")
rounds=${3:-5}
samples=${4:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$peer"/*.js "$peer"/package.json "$work"
cd "$work"
npm install --silent --no-audit --no-fund >/dev/null
node gen.js reply.amf3
for i in $(seq "$rounds"); do
  /usr/bin/time -f "  peak %M KB" node decode.js reply.amf3 "$samples"
  /usr/bin/time -f "  peak %M KB" "$bin" reply.amf3 "$samples"
done
