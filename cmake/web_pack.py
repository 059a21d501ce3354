#!/usr/bin/env python3
"""Packs the asset pack for the web host: assets.pack holds every file of the folder, one after
the other in name order, and assets.json lists them as [name, size] in the same order, so the
page fetches one file (with a progress bar) and slices it. The raw pixels ("*.rgba.zst", the
native engine's fast copies of the big pictures and the atlas pages) stay out: the browser
decodes the PNGs.

    web_pack.py ASSET_DIR OUT_DIR
"""
import json
import os
import sys


def main():
    if len(sys.argv) != 3 or not os.path.isdir(sys.argv[1]):
        sys.exit("usage: web_pack.py ASSET_DIR OUT_DIR (build the native tree first: ./run build)")
    src, out = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(src)
                   if not n.startswith(".") and not n.endswith(".rgba.zst") and os.path.isfile(os.path.join(src, n)))
    listing = []
    with open(os.path.join(out, "assets.pack.part"), "wb") as pack:
        for name in names:
            with open(os.path.join(src, name), "rb") as f:
                data = f.read()
            pack.write(data)
            listing.append([name, len(data)])
    with open(os.path.join(out, "assets.json.part"), "w") as f:
        json.dump(listing, f, indent=0)
    # The listing goes last: a page never sees a list that is newer than its pack.
    os.replace(os.path.join(out, "assets.pack.part"), os.path.join(out, "assets.pack"))
    os.replace(os.path.join(out, "assets.json.part"), os.path.join(out, "assets.json"))


if __name__ == "__main__":
    main()
