"""Writing generated text files, or checking that the committed ones are what
a generator gives: the --check half of every content script.

`files` maps a name relative to `root` to the file's text; the text is
compared and written as it is, with no newline translation.
"""

import os


def stale_files(root, files):
    """The names, sorted, whose file is absent or holds other text."""
    stale = []
    for name, text in sorted(files.items()):
        try:
            with open(os.path.join(root, name), encoding="utf-8", newline="") as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same:
            stale.append(name)
    return stale


def write_files(root, files):
    """Writes every file, making the folders on the way."""
    for name, text in sorted(files.items()):
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
