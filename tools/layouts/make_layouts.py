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
    stale = []
    for name, make in sorted(all_files().items()):
        path = os.path.join(RES, name)
        content = render(make())
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    same = f.read() == content
            except OSError:
                same = False
            if not same:
                stale.append(name)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)
    for name in stale:
        print("differs from its description: res/" + name, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
