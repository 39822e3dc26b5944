#!/usr/bin/env python3
"""Writes SKYHOP.DEF, the default station, to standard output:

    python3 tools/make_defaults.py > station/SKYHOP.DEF

The file is laid out exactly as the program writes it when the defaults screen is accepted:
18 lines of single-precision number texts (sign position, digits, one blank), 14-column zones
and CR LF line ends, so that the first acceptance rewrites it byte for byte.
"""

import struct
import sys

FEET_PER_METRE = 3.28

HOME_LATITUDE = 40.0  # degrees, positive North
HOME_LONGITUDE = -75.0  # degrees, positive East (75° W)
SUNSPOT_NUMBER = 100.0
REDRAW_MINUTES = 10.0
TX_POWER_WATTS = 100.0
MIN_ELEVATION_DEG = 3.0

# Per band (3.5, 7, 10.1, 14, 18.1, 21, 24.5, 28.5 MHz): height in feet as typed on the defaults
# screen, polarisation, gain in dBi.
DIPOLE = (33.0, "Hor", 2.15)  # half-wave dipole, 33 ft up
BEAM = (50.0, "Hor", 8.15)  # three-element Yagi, 50 ft up
VERTICAL = (0.0, "Vert", 2.15)  # ground-mounted vertical
HOME_ANTENNAS = [DIPOLE, DIPOLE, DIPOLE, BEAM, VERTICAL, BEAM, VERTICAL, BEAM]
DX_ANTENNAS = [DIPOLE, DIPOLE, DIPOLE, VERTICAL, VERTICAL, VERTICAL, VERTICAL, VERTICAL]

ZONE_COLUMNS = 14


def single(x):
    """x rounded to single precision."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


def number_text(x):
    """The writer's number text: sign position, up to 7 significant digits, one blank."""
    x = single(x)
    sign = "-" if x < 0 else " "
    if x == 0:
        return sign + "0 "
    mantissa, exponent = f"{abs(x):.6e}".split("e")
    digits = mantissa.replace(".", "").rstrip("0")
    n = len(digits)
    e = int(exponent) - (n - 1)  # |x| = digits × 10^e
    if abs(e) <= 7 and e + n <= 7:
        if e >= 0:
            body = digits + "0" * e
        elif -e >= n:
            body = "." + "0" * (-e - n) + digits
        else:
            body = digits[: n + e] + "." + digits[n + e :]
    else:
        power = e + n - 1
        body = digits[0] + ("." + digits[1:] if n > 1 else "")
        body += "E" + ("+" if power >= 0 else "-") + f"{abs(power):02d}"
    return sign + body + " "


class Writer:
    def __init__(self):
        self.text = ""
        self.column = 0

    def write(self, s):
        self.text += s
        self.column += len(s)

    def number(self, x):
        self.write(number_text(x))

    def next_zone(self):
        self.write(" " * (ZONE_COLUMNS - self.column % ZONE_COLUMNS))

    def end_line(self):
        self.text += "\r\n"
        self.column = 0


def defaults_text():
    w = Writer()
    for i, value in enumerate([HOME_LATITUDE, HOME_LONGITUDE, SUNSPOT_NUMBER, REDRAW_MINUTES]):
        w.number(value)
        if i < 3:
            w.next_zone()
    w.end_line()
    for feet, polarisation, gain in HOME_ANTENNAS + DX_ANTENNAS:
        w.number(single(single(feet) / single(FEET_PER_METRE)))  # stored in metres
        w.write(",")
        w.next_zone()
        w.write(polarisation + ",")
        w.next_zone()
        w.number(gain)
        w.end_line()
    w.number(TX_POWER_WATTS)
    w.write(",")
    w.next_zone()
    w.number(MIN_ELEVATION_DEG)
    w.end_line()
    return w.text


if __name__ == "__main__":
    sys.stdout.buffer.write(defaults_text().encode("ascii"))
