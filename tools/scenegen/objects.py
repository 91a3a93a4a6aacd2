"""Scene-object records: a name, the object's own fields, its components and children, in
the order the scene files list them."""


def node(name, fields=None, components=None, children=None):
    """An object; fields (tag, layer, active, position, ...) come after the name, in the
    order given, and empty component or child lists are left out."""
    o = {"name": name}
    o.update(fields or {})
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o
