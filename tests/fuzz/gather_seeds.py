#!/usr/bin/env python3
"""Gathers the fuzz targets' seed corpora from the tests: the stored records
under tests/data/records/golden, and the small inputs the tests write in their
sources (the string literals that look like what the target reads). Document
archives and update packages are packed here from those pieces.

    gather_seeds.py --source <tree> --out <folder>

writes <folder>/<target>/<n> for every target (the folder is made anew)."""

import argparse
import io
import json
import re
import shutil
import struct
import zipfile
import zlib
from pathlib import Path

ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', '0': '\0', '\\': '\\', '"': '"', "'": "'"}


def literals(path):
    """The string literals of a C++ source, adjacent ones joined."""
    text = path.read_text(encoding='utf-8', errors='replace')
    found, pending, i, gap = [], None, 0, ''
    while i < len(text):
        if text.startswith('//', i):
            i = text.find('\n', i) if text.find('\n', i) >= 0 else len(text)
            continue
        if text.startswith('/*', i):
            end = text.find('*/', i + 2)
            i = len(text) if end < 0 else end + 2
            continue
        raw = re.match(r'(?:u8|u|L)?R"([^(]*)\(', text[i:])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            close = ')' + raw.group(1) + '"'
            start = i + raw.end()
            end = text.find(close, start)
            value, i = text[start:end], end + len(close)
        elif text[i] == '"':
            j, value = i + 1, ''
            while j < len(text) and text[j] != '"':
                if text[j] == '\\' and j + 1 < len(text):
                    if text[j + 1] == 'x':
                        digits = re.match(r'[0-9a-fA-F]+', text[j + 2:])
                        value += chr(int(digits.group(0), 16) & 0xFF) if digits else 'x'
                        j += 2 + (len(digits.group(0)) if digits else 0)
                        continue
                    value += ESCAPES.get(text[j + 1], text[j + 1])
                    j += 2
                    continue
                value += text[j]
                j += 1
            i = j + 1
        elif text[i] == "'":
            end = text.find("'", i + 2 if text[i + 1:i + 2] == '\\' else i + 1)
            i = end + 1 if end > 0 else i + 1
            continue
        else:
            if pending is not None and not text[i].isspace():
                found.append(pending)
                pending = None
            i += 1
            continue
        pending = value if pending is None else pending + value
    if pending is not None:
        found.append(pending)
    return found


def literals_of(tests, patterns, keep):
    out = []
    for pattern in patterns:
        for path in sorted(tests.glob(pattern)):
            out += [value for value in literals(path) if keep(value)]
    return list(dict.fromkeys(out))


def zip_bytes(entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, 'w', zipfile.ZIP_DEFLATED) as archive:
        for name, content in entries:
            archive.writestr(name, content)
    return buffer.getvalue()


def frame(report_id, payload=b''):
    return struct.pack('<H', report_id) + payload.ljust(60, b'\0')[:60] + b'\0\0'


def reader_packages(image):
    """Update packages laid out as the reader simulator's package writer lays
    them out (tools/readersim/package): a manifest naming the image by CRC-32."""
    crc = zlib.crc32(image)
    stm = {'revision': 'STM32F411CE', 'version': 3, 'releaseDate': '2026-05-01', 'file': {'file': 'stm.bin', 'crc32': crc}}
    esp = {'type': 'ESP', 'revision': 'ESP32S3', 'version': 3, 'releaseDate': '2026-05-01',
           'files': [{'file': 'stm.bin', 'crc32': crc, 'address': 65536}]}
    head = {'productName': 'Pimrose', 'supportedRefNumbers': ['PMR-1000'], 'version': 3, 'releaseDate': '2026-05-01'}
    manifests = [dict(head, images=[dict(stm, type=kind)]) for kind in ('STM', 'STM_A', 'STM_B')]
    manifests.append(dict(head, images=[dict(stm, type='STM'), esp]))
    return [json.dumps(m).encode() for m in manifests]


def report_ids(enums):
    return [int(value, 16) for value in re.findall(r'REP_\w+ = (0x[0-9a-fA-F]+)', enums.read_text())]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--source', required=True, type=Path)
    parser.add_argument('--out', required=True, type=Path)
    args = parser.parse_args()
    tests = args.source / 'tests'
    golden = sorted((tests / 'data/records/golden').glob('*.json'))
    protocols = [path.read_bytes() for path in golden if '_protocol_' in path.name]
    assays = [path.read_bytes() for path in golden if '_assay_' in path.name]

    metas = literals_of(tests, ['foundation/data/zipbasepersistortest.cpp', 'data/**/*.cpp'],
                        lambda s: s.startswith('{') and '"generator"' in s)
    folder_entries = literals_of(tests, ['foundation/util/ziphelpertest.cpp'],
                                 lambda s: s.endswith('/') and len(s) < 40)
    times = literals_of(tests, ['foundation/util/timepointtest.cpp', 'data/records/*.cpp'],
                        lambda s: re.match(r'^\d{4}-', s) is not None)
    formulas = literals_of(tests, ['foundation/math/formula/*.cpp'],
                           lambda s: 0 < len(s) < 200 and re.search(r'[-+*/^()\[\]]', s) is not None)
    jsons = literals_of(tests, ['foundation/util/jsonvaluetest.cpp', 'foundation/data/records/*.cpp'],
                        lambda s: s[:1] in '{["' or s in ('true', 'false', 'null'))
    inis = literals_of(tests, ['foundation/logging/*.cpp', 'foundation/logging/*.h'],
                       lambda s: '=' in s or s.startswith('['))
    csv_texts = literals_of(tests, ['data/csvoptionstest.cpp'], lambda s: 0 < len(s) < 200)
    manifests = literals_of(tests, ['devicedrivers/orvane/firmware/*.cpp', 'devicedrivers/orvane/firmware/*.h'],
                            lambda s: s.startswith('{') and ('"STM' in s or '"ESP' in s or 'product' in s))
    image = bytes(range(256)) * 3
    manifests = [m.encode() for m in manifests] + reader_packages(image)
    # The update service's index, as the tests' index_json() writes it, per family.
    offers = []
    for pattern in ['foundation/device/*.cpp', 'tools/updateservice/*.cpp']:
        for path in sorted(tests.glob(pattern)):
            offers += re.findall(r'index_json\("([^"]*)", "([^"]*)", "([^"]*)"', path.read_text(errors='replace'))
    indexes = [json.dumps({family: {'version': v, 'file': f, 'release_notes': n}}).encode()
               for v, f, n in dict.fromkeys(offers) for family in ('pimRose', 'kvt')]
    indexes += [m.encode() for m in literals_of(tests, ['foundation/device/*.cpp'], lambda s: s[:1] in '{[')]
    ids = report_ids(args.source / 'devicedrivers/orvane/hid/enums.h')

    meta = metas[0].encode() if metas else b'{}'
    seeds = {
        'fuzz_zip_inflate': [zip_bytes([('meta.json', meta), ('content.json', content)])
                             for content in protocols[:4] + assays[:4]]
                            + [zip_bytes([(name, b''), ('meta.json', meta)]) for name in folder_entries],
        'fuzz_document_meta': [m.encode() for m in metas],
        'fuzz_timepoint': [t.encode() for t in times],
        'fuzz_formula': [b'\x03' + f.encode() for f in formulas],
        'fuzz_json_value': [j.encode() for j in jsons] + protocols[:2],
        'fuzz_update_index': indexes,
        'fuzz_logging_settings': [i.encode() for i in inis],
        'fuzz_protocol_document': protocols,
        'fuzz_assay_document': assays,
        'fuzz_csv_field': [bytes([d]) + t.encode() for t in csv_texts for d in range(3)],
        # One frame of each report id behind each choice of requests.
        'fuzz_hid_info_reports': [bytes([pick]) + b''.join(frame(i) for i in ids) for pick in (0x01, 0x02, 0x3E, 0xC0)],
        'fuzz_hid_measurement_reports': [bytes([pick]) + b''.join(frame(i) for i in ids) for pick in range(8)],
        # The sound files, then a page's first 255 bytes overwritten, page by page.
        'fuzz_database': [bytes([flags]) for flags in (0, 2)]
                         + [bytes([flags]) + (page * 4096).to_bytes(3, 'big') + b'\xff'
                            + bytes((i * 7919 + 13) % 251 for i in range(255))
                            for flags in (0, 2) for page in range(1, 16)],
        'fuzz_firmware_manifest': [b'\x01' + m for m in manifests]
                                  + [b'\x00' + zip_bytes([('manifest.json', m), ('stm.bin', image)]) for m in manifests],
    }
    shutil.rmtree(args.out, ignore_errors=True)
    for target, inputs in seeds.items():
        folder = args.out / target
        folder.mkdir(parents=True)
        for number, data in enumerate(inputs):
            (folder / str(number)).write_bytes(data)
        print(f'{target}: {len(inputs)} seeds')


if __name__ == '__main__':
    main()
