#!/usr/bin/env python3
"""Writes core/gbk_tables.inc, the tables of the GBK/GB18030 converter
(core/gbk.cpp), from glibc's iconv converters on Linux.

The converter writes a character in GBK where glibc's "GBK" has it and
otherwise in glibc's "GB18030" form, and reads with glibc's "GB18030"; the
tables hold exactly that:

  - kTwoByteChars: the character of every two-byte code (lead 81..FE, trail
    40..FE without 7F), 0 for none; the few past U+FFFF in kTwoByteBeyondBmp.
  - kFourByteRuns: the four-byte codes of the BMP (index 0..39419, counted
    from 81 30 81 30) as runs of consecutive characters.
  - kCodePointRuns: the characters of the BMP written in four bytes, as runs
    of consecutive indexes.
  - kEncodingExceptions: the characters whose code is not the first two-byte
    code that reads as them (0 where they are written in four bytes, a value
    below 0x100 for a one-byte code).

Run once; the output is checked in:  python3 scripts/gbk-tables.py > core/gbk_tables.inc
"""
import ctypes
import ctypes.util
import struct
import sys

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t),
                       ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)]
FAILED = ctypes.c_size_t(-1).value


def opener(to, frm):
    cd = libc.iconv_open(to, frm)
    if cd == FAILED or cd is None:
        sys.exit("iconv cannot convert %s to %s" % (frm.decode(), to.decode()))
    return cd


def convert(cd, data):
    """The whole of data converted, or None when iconv refuses any of it."""
    libc.iconv(cd, None, None, None, None)
    inbuf = ctypes.create_string_buffer(data, len(data))
    outbuf = ctypes.create_string_buffer(64)
    ip, il = ctypes.c_char_p(ctypes.addressof(inbuf)), ctypes.c_size_t(len(data))
    op, ol = ctypes.c_char_p(ctypes.addressof(outbuf)), ctypes.c_size_t(64)
    rc = libc.iconv(cd, ctypes.byref(ip), ctypes.byref(il), ctypes.byref(op), ctypes.byref(ol))
    if rc == FAILED or il.value != 0:
        return None
    return outbuf.raw[:64 - ol.value]


TO_GBK = opener(b"GBK", b"WCHAR_T")
TO_GB18030 = opener(b"GB18030", b"WCHAR_T")
FROM_GB18030 = opener(b"WCHAR_T", b"GB18030")
TRAILS = [t for t in range(0x40, 0xFF) if t != 0x7F]
BMP_FOUR_BYTE_COUNT = 39420


def four_byte(index):
    b3 = 0x30 + index % 10; index //= 10
    b2 = 0x81 + index % 126; index //= 126
    b1 = 0x30 + index % 10
    return bytes([0x81 + index // 10, b1, b2, b3])


def four_byte_index(b):
    return (((b[0] - 0x81) * 10 + (b[1] - 0x30)) * 126 + (b[2] - 0x81)) * 10 + (b[3] - 0x30)


def read_one(data):
    out = convert(FROM_GB18030, data)
    if out is None:
        return 0
    if len(out) != 4:
        sys.exit("%s reads as more than one character" % data.hex())
    return struct.unpack("=I", out)[0]


def runs(pairs):
    """(key, value) pairs sorted by key → [key, value, length] runs where both count up by one."""
    result = []
    for key, value in pairs:
        if result and result[-1][0] + result[-1][2] == key and result[-1][1] + result[-1][2] == value:
            result[-1][2] += 1
        else:
            result.append([key, value, 1])
    return result


def main():
    two_byte = []  # code → character
    for lead in range(0x81, 0xFF):
        for trail in TRAILS:
            two_byte.append(((lead << 8) | trail, read_one(bytes([lead, trail]))))
    four_byte_chars = [(i, read_one(four_byte(i))) for i in range(BMP_FOUR_BYTE_COUNT)]

    # How each character of the BMP is written: a one- or two-byte code, or
    # the index of its four-byte code.
    code_of, index_of = {}, {}
    for cp in range(0x80, 0x10000):
        if 0xD800 <= cp <= 0xDFFF:
            continue  # never reaches the converter
        unit = struct.pack("=I", cp)
        out = convert(TO_GBK, unit)
        if out is None:
            out = convert(TO_GB18030, unit)
        if out is None:
            continue  # written as U+FFFD
        if len(out) in (1, 2):
            code_of[cp] = int.from_bytes(out, "big")
        elif len(out) == 4:
            index_of[cp] = four_byte_index(out)
        else:
            sys.exit("U+%04X is written in %d bytes" % (cp, len(out)))

    # The converter takes the first two-byte code that reads as a character;
    # the characters written otherwise are the exceptions.
    first_code = {}
    for code, cp in two_byte:
        if 0 < cp <= 0xFFFF and cp not in first_code:
            first_code[cp] = code
    exceptions = []
    for cp in range(0x80, 0x10000):
        want = code_of.get(cp, 0)
        if first_code.get(cp, 0) != want and (want or cp in first_code):
            exceptions.append((cp, want))

    w = sys.stdout.write
    w("// The tables of the GBK/GB18030 converter, written by scripts/gbk-tables.py\n")
    w("// from glibc's iconv converters; do not edit (run the script instead).\n\n")
    w("constexpr uint16_t kTwoByteChars[126 * 190] = {\n")
    values = [cp if cp <= 0xFFFF else 0 for _, cp in two_byte]
    for i in range(0, len(values), 16):
        w("    " + ", ".join("0x%04X" % v for v in values[i:i + 16]) + ",\n")
    w("};\n\n")
    w("constexpr TwoByteBeyondBmp kTwoByteBeyondBmp[] = {\n")
    for code, cp in two_byte:
        if cp > 0xFFFF:
            w("    {0x%04X, 0x%05X},\n" % (code, cp))
    w("};\n\n")
    w("constexpr FourByteRun kFourByteRuns[] = {\n")
    for index, cp, length in runs([(i, cp) for i, cp in four_byte_chars if cp]):
        w("    {%d, 0x%04X, %d},\n" % (index, cp, length))
    w("};\n\n")
    w("constexpr CodePointRun kCodePointRuns[] = {\n")
    for cp, index, length in runs(sorted(index_of.items())):
        w("    {0x%04X, %d, %d},\n" % (cp, length, index))
    w("};\n\n")
    w("constexpr EncodingException kEncodingExceptions[] = {\n")
    for cp, code in exceptions:
        w("    {0x%04X, 0x%04X},\n" % (cp, code))
    w("};\n")


main()
