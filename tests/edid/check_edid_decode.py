#!/usr/bin/env python3
"""Compares what `calvorin --monitor-info --edid FILE --json` says of every EDID in a folder with
what edid-decode says of it: the maker's code, the name, the serial, the primaries, the
display-parameter size, and the native mode, which is worked out here from edid-decode's own
listing by the program's rule (DisplayID display parameters; else the first preferred DisplayID
timing; else the first detailed timing of the base block; else a CTA video format marked native).

usage: check_edid_decode.py CALVORIN EDID_FOLDER
Prints one line per difference and exits 1 if there is any."""

import json
import re
import subprocess
import sys
from pathlib import Path

TIMEOUT = 20


def blocks(listing):
    """edid-decode's listing cut into (title, lines) by its 'Block N, ...' headings."""
    out = []
    for line in listing.splitlines():
        if re.match(r"^Block \d+, ", line):
            out.append((line, []))
        elif out:
            out[-1][1].append(line)
    return out


MODE = r"(\d+)x(\d+)i?\s+([\d.]+) Hz"


def expected(listing):
    facts = {"name": None, "textSerial": None, "serial": None, "pnpId": None, "primaries": {},
             "displayIdSize": None, "displayIdImage": None, "displayIdTimings": [], "dtds": [],
             "nativeVics": []}
    for title, lines in blocks(listing):
        base = "Base EDID" in title
        displayid = "DisplayID" in title
        cta = "CTA-861" in title
        for line in lines:
            text = line.strip()
            if base:
                if m := re.match(r"Manufacturer: (\S+)", text):
                    facts["pnpId"] = m.group(1)
                elif m := re.match(r"Serial Number: (\d+)$", text):
                    facts["serial"] = int(m.group(1))
                elif m := re.match(r"Display Product Name: '(.*)'$", text):
                    facts["name"] = facts["name"] or m.group(1).rstrip()
                elif m := re.match(r"Display Product Serial Number: '(.*)'$", text):
                    facts["textSerial"] = facts["textSerial"] or m.group(1).rstrip()
                elif m := re.match(r"(Red|Green|Blue|White)\s*: ([\d.]+), ([\d.]+)$", text):
                    facts["primaries"][m.group(1).lower()] = [float(m.group(2)), float(m.group(3))]
                elif m := re.match(r"DTD \d+:\s+" + MODE, text):
                    facts["dtds"].append((int(m.group(1)), int(m.group(2)), float(m.group(3))))
            if displayid:
                if m := re.match(r"Display native pixel format: (\d+)x(\d+)", text):
                    facts["displayIdSize"] = facts["displayIdSize"] or (int(m.group(1)), int(m.group(2)))
                elif m := re.match(r"Image size: ([\d.]+) mm x ([\d.]+) mm", text):
                    facts["displayIdImage"] = facts["displayIdImage"] or (float(m.group(1)), float(m.group(2)))
                elif m := re.match(r"DTD:\s+" + MODE + r".*\((.*)\)$", text):
                    facts["displayIdTimings"].append(
                        (int(m.group(1)), int(m.group(2)), float(m.group(3)), "preferred" in m.group(4)))
            if cta:
                if m := re.match(r"VIC\s+(\d+):\s+" + MODE + r".*\(native\)", text):
                    facts["nativeVics"].append((int(m.group(2)), int(m.group(3)), float(m.group(4))))
    return facts


def native_mode(facts):
    """The rule, applied to edid-decode's listing: (width, height, Hz or None, source)."""
    preferred = [t for t in facts["displayIdTimings"] if t[3]]
    if facts["displayIdSize"] and all(facts["displayIdSize"]):
        w, h = facts["displayIdSize"]
        candidates = preferred + [t for t in facts["displayIdTimings"] if not t[3]] + facts["dtds"]
        rates = [t[2] for t in candidates if (t[0], t[1]) == (w, h)]
        return w, h, rates[0] if rates else None, "displayid"
    if preferred:
        return preferred[0][0], preferred[0][1], preferred[0][2], "displayid-timing"
    if facts["dtds"]:
        return facts["dtds"][0] + ("detailed-timing",)
    if facts["nativeVics"]:
        return facts["nativeVics"][0] + ("cta-vic",)
    return None


def compare(path, info, facts):
    faults = []

    def differ(what, ours, theirs):
        faults.append(f"{path.name}: {what}: calvorin {ours!r}, edid-decode {theirs!r}")

    if info["pnpId"] != facts["pnpId"]:
        differ("maker code", info["pnpId"], facts["pnpId"])
    if facts["name"] is not None and info["model"] != facts["name"]:
        differ("name", info["model"], facts["name"])
    serial = facts["textSerial"] or (str(facts["serial"]) if facts["serial"] else None)
    if info["serial"] != serial:
        differ("serial", info["serial"], serial)
    # Four points at 0, 0 are no primaries at all: the program says null.
    given = {c: p for c, p in facts["primaries"].items() if any(p)}
    for colour, point in given.items():
        ours = (info["primaries"] or {}).get(colour)
        # edid-decode cuts the fifth decimal off where the program rounds it.
        if ours is None or any(abs(a - b) > 0.0001 + 1e-9 for a, b in zip(ours, point)):
            differ(colour, ours, point)
    if facts["displayIdImage"] and all(facts["displayIdImage"]):
        if info["physicalSizeMm"] != list(facts["displayIdImage"]):
            differ("display parameters' image size", info["physicalSizeMm"], facts["displayIdImage"])
    want = native_mode(facts)
    got = info["nativeMode"]
    if want is None or got is None:
        if want != got:
            differ("native mode", got, want)
    else:
        ours = (got["width"], got["height"], got["source"])
        if ours != (want[0], want[1], want[3]):
            differ("native mode", ours, (want[0], want[1], want[3]))
        if (want[2] is None) != (got["refreshHz"] is None) or (
                want[2] is not None and abs(got["refreshHz"] - want[2]) > 0.001):
            differ("native refresh", got["refreshHz"], want[2])
    return faults


def main():
    calvorin, folder = sys.argv[1], Path(sys.argv[2])
    files = sorted(p for p in folder.iterdir() if p.is_file() and p.name not in ("LICENSE", "README"))
    faults = []
    for path in files:
        decoded = subprocess.run(["edid-decode", str(path)], capture_output=True, text=True,
                                 errors="replace", timeout=TIMEOUT)
        ours = subprocess.run([calvorin, "--monitor-info", "--edid", str(path), "--json"],
                              capture_output=True, text=True, timeout=TIMEOUT)
        if ours.returncode != 0:
            faults.append(f"{path.name}: calvorin refused it: {ours.stderr.strip()}")
            continue
        faults += compare(path, json.loads(ours.stdout)[0], expected(decoded.stdout))
    for fault in faults:
        print(fault)
    print(f"{len(files)} EDIDs, {len(faults)} differences")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
