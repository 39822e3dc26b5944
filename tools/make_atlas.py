#!/usr/bin/env python3
"""Writes SKYHOP.ATL, the DX atlas, to standard output:

    python3 tools/make_atlas.py > station/SKYHOP.ATL

Source: the amateur radio country file cty.dat of the Debian package hamradio-files. Each entity
of cty.dat gives one record with its primary prefix, its reference position and its name; the
large entities get further records for the prefix blocks that their calls begin with, listed in
EXTRA_BLOCKS below. Exact calls ("=CALL") are not used. A block's own <lat/lon> override, where
cty.dat gives one, replaces the entity's position; (CQ), [ITU], {continent} and ~time zone~
overrides are dropped.

Record: «PREFIX,LAT,LON,Country» with latitude positive North and longitude positive West (as in
cty.dat), CR LF line ends, no blank line after the last record.
"""

import re
import sys
from decimal import Decimal

CTY_PATH = "/usr/share/hamradio-files/cty.dat"
CAPACITY = 500  # entries the program's atlas holds

# Prefix blocks added after an entity's own record, keyed by the entity's primary prefix. Each
# block must be one of the entity's prefixes in cty.dat.
EXTRA_BLOCKS = {
    "K": "AA AB AC AD AE AF AG AI AJ AK N W",
    "KL": "AL NL WL",
    "KH6": "AH6 KH7 NH6 WH6",
    "KP4": "KP3 NP3 NP4 WP3 WP4",
    "VE": "VA VB VC VG VO1 VO2 VX VY0 VY1 VY2 CG CJ CK XL",
    "UA": "R U",
    "UA9": "R0 R8 R9 RA0 RA9 RK0 RK9 RU0 RU9 RV9 RW0 RW9 RX9 RZ0 RZ9 U0 U8 U9 UA0 UA8",
    "JA": "JE JF JG JH JI JJ JK JL JM JN JO JP JQ JR JS 7K 7L 7M 7N",
    "VK": "AX VI VJ VL",
    "G": "M 2E",
    "GM": "MM GS 2M",
    "GW": "MW GC 2W",
    "GI": "MI GN 2I",
    "DL": "DB DC DD DF DG DH DJ DK DM DO",
    "EA": "EB EC ED EE EF EG EH",
    "PY": "PP PQ PR PS PT PU PV PW PX ZV ZW ZX ZY ZZ",
    "LU": "LO LP LQ LR LS LT LV LW",
    "XE": "XA XB XC XD XF",
    "BY": "BA BD BG BH BI",
    "ZL": "ZM",
}


def decimal_text(text):
    """Plain decimal without trailing zeros: "41.90" → "41.9", "-102.00" → "-102"."""
    value = Decimal(text).normalize()
    result = format(value, "f")
    return "0" if result in ("-0", "") else result


def quoted(name):
    return f'"{name}"' if "," in name else name


def parse_entities(text):
    """(name, lat, lon, primary prefix, {prefix: (lat, lon) or None}) for every entity."""
    entities = []
    for record in text.split(";"):
        record = record.strip()
        if not record:
            continue
        head, _, body = record.partition("\n")
        fields = [f.strip() for f in head.split(":")]
        name, lat, lon, primary = fields[0], fields[4], fields[5], fields[7]
        blocks = {}
        for token in body.replace("\n", "").split(","):
            token = token.strip()
            if not token or token.startswith("="):
                continue
            prefix = re.match(r"[^(\[<{~]+", token).group(0)
            override = re.search(r"<([-0-9.]+)/([-0-9.]+)>", token)
            blocks[prefix] = override.groups() if override else None
        entities.append((name, lat, lon, primary, blocks))
    return entities


def atlas_records(entities):
    records = []
    for name, lat, lon, primary, blocks in entities:
        prefix = primary.lstrip("*").upper()
        records.append((prefix, lat, lon, name))
        for block in EXTRA_BLOCKS.get(prefix, "").split():
            if block not in blocks:
                raise SystemExit(f"make_atlas: {block} is not a prefix of {name} in cty.dat")
            block_lat, block_lon = blocks[block] or (lat, lon)
            records.append((block, block_lat, block_lon, name))
    known = {primary.lstrip("*").upper() for _, _, _, primary, _ in entities}
    for prefix in EXTRA_BLOCKS:
        if prefix not in known:
            raise SystemExit(f"make_atlas: no entity with the primary prefix {prefix}")
    if len(records) > CAPACITY:
        raise SystemExit(f"make_atlas: {len(records)} records, more than {CAPACITY}")
    return records


def main():
    with open(CTY_PATH, encoding="latin-1") as f:
        records = atlas_records(parse_entities(f.read()))
    out = sys.stdout.buffer
    for prefix, lat, lon, name in records:
        line = f"{prefix},{decimal_text(lat)},{decimal_text(lon)},{quoted(name)}\r\n"
        out.write(line.encode("latin-1"))


if __name__ == "__main__":
    main()
