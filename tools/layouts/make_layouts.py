#!/usr/bin/env python3
"""Writes the game's UI layout files into res/ from the descriptions in this
folder, or checks that the committed files are what they give.

    python3 tools/layouts/make_layouts.py           write every layout
    python3 tools/layouts/make_layouts.py --check   exit 1 when a committed
                                                    file differs or is absent
"""

import argparse
import json
import os
import sys

import meta
import play
import shell

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RES = os.path.join(ROOT, "res")
sys.path.insert(0, os.path.join(ROOT, "tools", "pycommon"))
import generated_files  # noqa: E402


def all_files():
    files = {}
    for module in (shell, play, meta):
        for name, make in module.FILES.items():
            if name in files:
                raise ValueError("layout written twice: " + name)
            files[name] = make
    return files


def render(doc):
    return _dump(doc, "") + "\n"


def _dump(value, indent):
    """JSON with one field per line but short lists (positions, colours)
    kept on one line, so the files read and diff well."""
    if isinstance(value, dict):
        inner = indent + " "
        fields = [inner + json.dumps(k) + ": " + _dump(v, inner) for k, v in value.items()]
        return "{\n" + ",\n".join(fields) + "\n" + indent + "}" if fields else "{}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(json.dumps(v, ensure_ascii=False) for v in value) + "]"
        inner = indent + " "
        return "[\n" + ",\n".join(inner + _dump(v, inner) for v in value) + "\n" + indent + "]"
    return json.dumps(value, ensure_ascii=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the committed files")
    args = parser.parse_args()
    files = {name: render(make()) for name, make in all_files().items()}
    if not args.check:
        generated_files.write_files(RES, files)
        return 0
    stale = generated_files.stale_files(RES, files)
    for name in stale:
        print("differs from its description: res/" + name, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
