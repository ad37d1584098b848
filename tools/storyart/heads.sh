#!/bin/sh
# Draws the role head pictures (res/img/head/role_{sex}_{origin}.png) from heads.ui.
# usage: tools/storyart/heads.sh [UIPREVIEW]   (default: build/debug/tools/uipreview/uipreview)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
preview=${1:-$root/build/debug/tools/uipreview/uipreview}
out=$root/data/res/img/head
mkdir -p "$out"
for sex in 1 2; do
  for origin in 1 2 3 4; do
    "$preview" "$root/tools/storyart/heads.ui" "$out/role_${sex}_${origin}.png" --symbol "role_${sex}_${origin}"
  done
done
