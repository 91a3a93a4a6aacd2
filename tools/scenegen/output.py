"""Writing a scene: short values stay on one line so that the file reads like a scene, not a
list; objects with children always open up."""
import json


def dump(v, indent=0, width=100, ascii=False, rows_inline=False):
    """The JSON text of v. width: the longest line kept whole; ascii: escape what is not
    ASCII; rows_inline: a list of lists (points, rows of numbers) on one line."""
    def inner(x, level):
        return dump(x, level, width, ascii, rows_inline)

    pad = "  " * indent
    flat = json.dumps(v, separators=(", ", ": "), ensure_ascii=ascii)
    if len(pad) + len(flat) <= width and not (isinstance(v, dict) and "children" in v):
        return pad + flat
    if isinstance(v, dict):
        items = [f'{pad}  {json.dumps(k)}: {inner(x, indent + 1).lstrip()}' for k, x in v.items()]
        return pad + "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(v, list):
        if all(isinstance(x, (int, float)) for x in v):
            return pad + json.dumps(v)
        if rows_inline and all(isinstance(x, list) for x in v):
            return pad + "[" + ", ".join(json.dumps(x) for x in v) + "]"
        return pad + "[\n" + ",\n".join(inner(x, indent + 1) for x in v) + "\n" + pad + "]"
    return pad + json.dumps(v, ensure_ascii=ascii)


def write(path, scene, **style):
    with open(path, "w", encoding="utf-8") as f:
        f.write(dump(scene, **style) + "\n")
