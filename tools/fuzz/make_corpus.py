#!/usr/bin/env python3
"""Seed corpus and dictionaries of the fuzz drivers, from the shipped data.

    make_corpus.py DATA_DIR OUT_DIR

Writes OUT_DIR/<driver>/ (small pieces of the shipped files: each piece is a
header and a window of consecutive lines, so that the fuzzer starts from real
lines at a length it can mutate quickly) and OUT_DIR/<driver>.dict.
"""
import os
import sys
from pathlib import Path

WINDOW = 24
PIECES = 12


def lines_of(path):
    return path.read_bytes().splitlines(keepends=True)


def windows(lines, head, window=WINDOW, pieces=PIECES):
    """Heads plus windows spread over the body of the file."""
    body = lines[head:]
    if not body:
        return [b"".join(lines)]
    step = max(1, (len(body) - window) // max(1, pieces - 1))
    out = []
    for start in range(0, max(1, len(body) - window + 1), step):
        out.append(b"".join(lines[:head] + body[start:start + window]))
        if len(out) == pieces:
            break
    # The last lines too, with the file's own ending.
    out.append(b"".join(lines[:head] + body[-window:]))
    return out


def write(out, driver, seeds):
    folder = out / driver
    folder.mkdir(parents=True, exist_ok=True)
    for i, seed in enumerate(seeds):
        (folder / f"seed{i:03d}").write_bytes(seed)


def write_dict(out, driver, tokens):
    with open(out / f"{driver}.dict", "w", encoding="latin-1") as f:
        for token in sorted(set(tokens)):
            escaped = "".join(c if 32 <= ord(c) < 127 and c not in '"\\' else "\\x%02X" % ord(c) for c in token)
            f.write(f'"{escaped}"\n')


def text_seed(line, which, size, char, k, second=b""):
    # FuzzedDataProvider reads the integers from the end: which (1 byte),
    # buffer size (2), character (1), k (2); the strings from the front.
    trailer = bytes([(k + 3) & 0xFF, (k + 3) >> 8, (char + 128) & 0xFF, size & 0xFF, size >> 8, which])
    return second.replace(b"\\", b"\\\\") + b"\\ " + line + trailer


def main():
    data = Path(sys.argv[1])
    out = Path(sys.argv[2])
    nav = data / "NavData"
    ini = data / "Zidoziz.ini"

    write(out, "airports", windows(lines_of(nav / "PSSAPT.dat"), 1))
    write(out, "runways", windows(lines_of(nav / "pssrwy.dat"), 1))
    write(out, "fixes", windows(lines_of(nav / "pssfix.dat"), 1))
    write(out, "airways", windows(lines_of(nav / "pssawy.dat"), 1, window=40))
    awy = windows(lines_of(nav / "pssawy.dat"), 1, window=40)
    awyint = windows(lines_of(nav / "pssawyint.dat"), 1, window=40)
    write(out, "airwaylookups", [a + (b"" if a.endswith(b"\n") else b"\n") + b"#INT#\n" + i for a, i in zip(awy, awyint)])
    write(out, "procedures", windows(lines_of(nav / "psssid.dat"), 1, window=30)
          + windows(lines_of(nav / "pssstar.dat"), 1, window=30))
    vor = windows(lines_of(nav / "pssvor.dat"), 2)
    ndb = windows(lines_of(nav / "pssndb.dat"), 2)
    write(out, "navaids", [v + (b"" if v.endswith(b"\n") else b"\n") + b"#NDB#\n" + n for v, n in zip(vor, ndb)])

    config = ini.read_bytes()
    sections = config.split(b"\n[")
    # Both lengths: the driver reads an odd one through the line and key readers, an even one
    # through the configuration reader.
    pieces = [config] + [b"[" + s for s in sections[1:]]
    write(out, "config", pieces + [p + b"\n" for p in pieces])
    keys = []
    for line in config.decode("latin-1").splitlines():
        if line.startswith("["):
            keys.append(line.strip())
        elif "=" in line:
            keys.append(line.split("=")[0].strip())
    write_dict(out, "config", keys + ["=", "..\\", "../", "TRUE", "FALSE", "True", "\t"])

    routes = sorted((data / "CoRoutes").glob("*.Flp"))
    route_texts = [r.read_bytes() for r in routes]
    write(out, "flightplan", route_texts)
    address = b"http://maps.google.com/maps/api/js?sensor=false\n"
    write(out, "mappage", [address + r for r in route_texts] + [b"\n" + route_texts[0]])
    route_tokens = ["<Start Of Flight Plan>", "<End Of Flight Plan>", "FlightPlanVersion=", "Origin=",
                    "Destination=", "CrzAlt=", "FltNumber=", "CostIndex=", "Name=", "|Index=", "|Lat=",
                    "|Long=", "|Airway=", "130000", "N51 28 39.0", "W000 27 41", "FL", "\"", "<", "&"]
    write_dict(out, "flightplan", route_tokens)
    write_dict(out, "mappage", route_tokens)

    # Scenario files as the trainer writes them: on the ground and in the air.
    def scenario(alt, spd, hdg, lat, lon, zfw, fuel, hat, pof, stab, gnd):
        return ("Scenario Created :: fuzz.zuz\n \n[FCU_DATA]\n \n \n[AIRCAFT]\n"
                f"ALT     = {alt:f}\nSPD     = {spd:f}\nHDG     = {hdg:f}\nLAT     = {lat:f}\n"
                f"LON     = {lon:f}\nZFW     = {zfw:f}\nFUEL    = {fuel:f}\nHAT     = {hat:f}\n"
                f"POF     = {pof:d}\nSTAB    = {stab:f}\nGND    = {gnd}\n \n \n[FMGS]\n \n").encode()
    write(out, "scenario", [
        scenario(25.0, 0.0, 271.0, 51.4775, -0.4614, 120000.0, 40000.0, 4.0, 1, 2.0, "TRUE"),
        scenario(10668.0, 240.0, 90.0, 53.35, -2.27, 125000.0, 30000.0, 10500.0, 6, 1.0, "FALSE"),
        scenario(1500.0, 80.0, 180.0, 89.9, 179.9, 110000.0, 5000.0, 1400.0, 8, 0.5, "FALSE"),
    ])
    write_dict(out, "scenario", ["[AIRCAFT]", "ALT", "SPD", "HDG", "LAT", "LON", "ZFW", "FUEL", "HAT", "POF",
                                 "STAB", "GND", "TRUE", "FALSE", "=", "inf", "nan", "1e309", "-1e309"])

    names = [r.name for r in routes]
    write(out, "folder", [
        b".flp\n\n" + "\n".join(names).encode() + b"\n",
        b".Flp\n\\\nD sub.Flp\nL lost.Flp\nS self.Flp\nEGLL_EGCC_001.FLP\nREADME.md\n",
        b".Flp\n\nP pipe.flp\nEGLL_EGCC_001.Flp\n",
        b"\n\n" + "\n".join(names[:3]).encode() + b"\n",
    ])

    # Text functions: every function on real lines of the data files.
    samples = [ini.read_bytes().splitlines()[5], lines_of(nav / "PSSAPT.dat")[1].rstrip(b"\n"),
               lines_of(nav / "pssrwy.dat")[3].rstrip(b"\n"), lines_of(nav / "pssfix.dat")[1].rstrip(b"\n"),
               route_texts[0].splitlines()[4], b"51.4775", b"-0.4614", b"185999.6", b"-33.9461", b"0x1F",
               b"a|b||c", b"  a  b ", b"\"a b\" c d", b"line\r\n", b"3725.5"]
    seeds = []
    for which in range(32):
        for i, line in enumerate(samples):
            if (which + i) % 3 == 0 or which >= 16:
                seeds.append(text_seed(line, which, [8, 5, 11, 24, 1024][i % 5], ord("|") if i % 2 else ord(" "),
                                       [2, 3, 0, 20][i % 4], second=[b"|", b" ", b",", b"ab"][i % 4]))
    write(out, "text", seeds)


if __name__ == "__main__":
    main()
