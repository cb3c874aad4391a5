#!/usr/bin/env bash
# The README's gallery and the atlas of screens are made by scenarios; this regenerates them
# into a scratch folder and fails when they differ from the committed files, so they never go
# stale. Usage: current.sh QTR5_SCENARIO DOCS_DIR SCRATCH_DIR
set -euo pipefail
runner=$1 docs=$2 scratch=$3
rm -rf "$scratch"
"$runner" --out "$scratch" "$docs/gallery.scn" "$docs/atlas.scn" >/dev/null
status=0
for made in gallery atlas atlas.md; do
    diff -r "$scratch/$made" "$docs/$made" || status=1
done
if [ $status -ne 0 ]; then
    echo "docs/ is not current; after looking at the new pictures, regenerate with:" >&2
    echo "  build/scenario/qtr5-scenario docs/gallery.scn docs/atlas.scn" >&2
fi
exit $status
