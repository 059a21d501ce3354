#!/usr/bin/env python3
"""Packs the web host's files: one small pack for what the first screens show and one per
activity scene after them, each named with a hash of its bytes (so a browser may keep it for
good), and index.json, which tells the page what each pack holds and what each scene needs.

    web_pack.py ASSET_DIR PICTURE_DIR HEADLESS STREAMED_FROM OUT_DIR

ASSET_DIR is the native build's art pack (manifest.tsv: name, width, height, group, trim=,
page=, scenes=; its raw pixels stay out), PICTURE_DIR its pictures as WebP (art/web),
HEADLESS the headless host: it prints the scene table (the road of play, each scene's picture
groups) and tells what each scene has loaded once it has opened. STREAMED_FROM is the first
scene streamed: the scenes before it on the road are the first screens, whose pack the page
waits for.

A scene needs every file of its groups (pages, and pictures that are their own files; a
picture that other groups' scenes show too counts for each of them), the file of every
picture it has loaded once it has opened, and those of the groups no scene names (the
particles' pictures, which any scene may show). A file goes into the pack of the first scene
on the road that needs it; files no scene needs (and the font and particle files) go into the
first pack. The sounds have a pack of their own, fetched first after it: music asked for
before it is in starts when it comes. In a pack, pictures are WebP bytes under their PNG name:
the page hands the game the picture, not the file.
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile


def read_manifest(path):
    """{name: (groups that show it, source file)}: its own group and those its scenes= field
    names; its file is its atlas page, or its own."""
    pictures = {}
    with open(path) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 4:
                continue
            source, shown = fields[0], {fields[3]}
            for field in fields[4:]:
                if field.startswith("page="):
                    source = field[5:].split(",")[0]
                elif field.startswith("scenes="):
                    shown |= set(field[7:].split(","))
            pictures[fields[0]] = (shown, source)
    return pictures


def loaded_once_open(headless, scene, work):
    """The pictures the scene has loaded once it has opened (it shows them, or holds them for its
    animations), as the headless host plays it."""
    state = os.path.join(work, scene + ".json")
    script = "wait 0.5\npictures %s\n" % state
    run = subprocess.run([headless, "--writable", os.path.join(work, "data"), "--scene", scene, "-"],
                         input=script, text=True, capture_output=True)
    if run.returncode != 0 or not os.path.exists(state):
        sys.exit("web_pack.py: the headless host could not open %s: %s" % (scene, run.stderr[-500:]))
    with open(state) as f:
        return {os.path.basename(name) for name in json.load(f)}


def road_of(table):
    """The scenes from the first, each followed by its next, then those off the road."""
    by_name = {e["scene"]: e for e in table}
    road, scene = [], table[0]["scene"]
    while scene in by_name and scene not in road:
        road.append(scene)
        scene = by_name[scene]["next"]
    return road + [e["scene"] for e in table if e["scene"] not in road]


def write_pack(out, label, files, on_pages):
    """Writes the files one after the other; returns the pack's entry for the index, which also
    names the pictures on its atlas pages (the game finds a file of each name)."""
    blob, listing = bytearray(), []
    for name, path in files:
        with open(path, "rb") as f:
            data = f.read()
        listing.append([name, len(blob), len(data)])
        blob += data
    digest = hashlib.sha256(blob).hexdigest()[:16]
    file = "pack-%s-%s.bin" % (label, digest)
    if not os.path.exists(os.path.join(out, file)):
        with open(os.path.join(out, file + ".part"), "wb") as f:
            f.write(blob)
        os.replace(os.path.join(out, file + ".part"), os.path.join(out, file))
    names = sorted(n for name, _ in files for n in on_pages.get(name, []))
    return {"file": file, "bytes": len(blob), "files": listing, "onPages": names}


def main():
    if len(sys.argv) != 6 or not os.path.isfile(os.path.join(sys.argv[1], "manifest.tsv")):
        sys.exit("usage: web_pack.py ASSET_DIR PICTURE_DIR HEADLESS STREAMED_FROM OUT_DIR (./run build first)")
    src, webp, headless, streamed_from, out = sys.argv[1:]
    inputs = [os.path.join(src, "manifest.tsv"), os.path.join(webp, "pictures.tsv"), headless, __file__]
    index_file = os.path.join(out, "index.json")
    if os.path.exists(index_file) and all(os.path.getmtime(index_file) > os.path.getmtime(f) for f in inputs):
        return  # nothing changed since the last packing
    pictures = read_manifest(os.path.join(src, "manifest.tsv"))
    table = json.loads(subprocess.run([headless, "--scene-table"], capture_output=True, text=True, check=True).stdout)
    groups = {e["scene"]: e["pictures"] for e in table}
    road = road_of(table)
    if streamed_from not in road:
        sys.exit("web_pack.py: %s is not in the scene table" % streamed_from)
    first = road[:road.index(streamed_from)]

    # What each scene needs, in files; the groups no scene names (the particles' pictures) any
    # scene may show.
    named = {g for gs in groups.values() for g in gs}
    everywhere = {source for shown, source in pictures.values() if not shown & named}
    needs = {}
    with tempfile.TemporaryDirectory() as work:
        for scene in road:
            loaded = {pictures[n][1] for n in loaded_once_open(headless, scene, work) if n in pictures}
            own = {source for shown, source in pictures.values() if shown & set(groups[scene])}
            needs[scene] = loaded | everywhere | own
    # Each file in the pack of the first scene that needs it; the first screens share one.
    # The first screens are those before STREAMED_FROM and those off the road that show only
    # their groups (the other brides' cards); their files are placed first.
    first_groups = {g for s in first for g in groups[s]}
    first += [s for s in road[len(first):] if s not in first and set(groups[s]) <= first_groups]
    labels = ["first", "sounds"] + [s for s in road if s not in first]
    pack_of = {}
    for scene in first + [s for s in road if s not in first]:
        for f in sorted(needs[scene]):
            pack_of.setdefault(f, "first" if scene in first else scene)
    contents = {label: [] for label in labels}
    sources = {source for _, source in pictures.values()}
    for name in sorted(os.listdir(src)):
        path = os.path.join(src, name)
        # The raw pixels are the native build's fast copies: the browser decodes the pictures.
        if name.startswith(".") or name.endswith(".rgba.zst") or not os.path.isfile(path):
            continue
        if name.lower().endswith(".png"):
            if name not in sources and name not in pictures:
                continue
            if name not in pack_of and pictures.get(name, (None, name))[1] != name:
                continue  # a picture on a page: the page carries it
            path = os.path.join(webp, name[:-4] + ".webp")
            if not os.path.isfile(path):
                sys.exit("web_pack.py: no WebP for %s in %s (./run build)" % (name, webp))
        sound = os.path.splitext(name)[1].lower() in (".mp3", ".m4a", ".wav", ".ogg", ".aac")
        contents["sounds" if sound else pack_of.get(name, "first")].append((name, path))

    on_pages = {}
    for name, (_, source) in pictures.items():
        if source != name:
            on_pages.setdefault(source, []).append(name)
    packs = [write_pack(out, label, contents[label], on_pages) for label in labels if contents[label]]
    where = {name: i for i, pack in enumerate(packs) for name, _, _ in pack["files"]}
    needs = {s: {f for f in files if f in where} for s, files in needs.items()}
    index = {
        "packs": packs,
        "road": road,
        # Per scene: the packs it cannot open without, and the pictures it may show.
        "scenes": {s: {"packs": sorted({where[f] for f in needs[s]}), "files": sorted(needs[s])} for s in road},
    }
    with open(os.path.join(out, "index.json.part"), "w") as f:
        json.dump(index, f, indent=0)
    # The index goes last: a page never sees an index that names a pack not written yet.
    os.replace(os.path.join(out, "index.json.part"), os.path.join(out, "index.json"))
    keep = {p["file"] for p in packs}
    for name in os.listdir(out):
        if name.startswith("pack-") and name.endswith(".bin") and name not in keep:
            os.remove(os.path.join(out, name))
    for name in ("assets.pack", "assets.json"):  # the single pack of earlier builds
        if os.path.exists(os.path.join(out, name)):
            os.remove(os.path.join(out, name))


if __name__ == "__main__":
    main()
