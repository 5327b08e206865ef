"""Readable, compact JSON: short values stay on one line, long ones are indented."""

import json

LINE = 100  # widest one-line form kept inline


def _number(x):
    if isinstance(x, bool):
        return "true" if x else "false"
    if isinstance(x, int):
        return str(x)
    r = round(x, 4)
    if r == int(r) and abs(r) < 1e9:
        return str(int(r))
    return repr(r)


def _inline(v):
    if isinstance(v, dict):
        return "{" + ", ".join(json.dumps(k) + ": " + _inline(x) for k, x in v.items()) + "}"
    if isinstance(v, (list, tuple)):
        return "[" + ", ".join(_inline(x) for x in v) + "]"
    if isinstance(v, (int, float)):
        return _number(v)
    return json.dumps(v, ensure_ascii=False)


def _dump(v, indent, out):
    flat = _inline(v)
    if len(flat) + indent <= LINE or not isinstance(v, (dict, list, tuple)) or not v:
        out.append(flat)
        return
    pad = " " * (indent + 2)
    if isinstance(v, dict):
        out.append("{\n")
        for i, (k, x) in enumerate(v.items()):
            out.append(pad + json.dumps(k) + ": ")
            _dump(x, indent + 2, out)
            out.append(",\n" if i + 1 < len(v) else "\n")
        out.append(" " * indent + "}")
    else:
        out.append("[\n")
        for i, x in enumerate(v):
            out.append(pad)
            _dump(x, indent + 2, out)
            out.append(",\n" if i + 1 < len(v) else "\n")
        out.append(" " * indent + "]")


def dumps(v):
    out = []
    _dump(v, 0, out)
    return "".join(out) + "\n"
