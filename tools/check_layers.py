#!/usr/bin/env python3
"""Checks that every folder of src/ includes only itself and the layers it links, all below it.

The order comes from VISTREL_LAYERS in cmake/VistrelLayers.cmake, with foundation under them;
what a layer links comes from its folder's CMakeLists.txt. Fails for an include of a higher
layer, of a layer the folder does not link, and for a cycle between folders.
Usage: python3 tools/check_layers.py [repository root]
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)', re.MULTILINE)
LAYERS = re.compile(r"set\(\s*VISTREL_LAYERS\s+([^)]*)\)")
LINKS = re.compile(r"\b(PUBLIC_LINKS|PRIVATE_LINKS)\b([^)]*)")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def layer_order(root):
    path = os.path.join(root, "cmake", "VistrelLayers.cmake")
    with open(path, encoding="utf-8") as text:
        found = LAYERS.search(text.read())
    if not found:
        sys.exit("layer check: no VISTREL_LAYERS in %s" % path)
    return ["foundation"] + found.group(1).split()


def target_to_layer(name, layers):
    if name == "korvane":
        return "foundation"
    if name.startswith("vistrel_") and name[len("vistrel_"):] in layers:
        return name[len("vistrel_"):]
    return None


def direct_links(root, layers):
    """Layer -> (layers linked publicly, layers linked privately)."""
    links = {}
    for layer in layers:
        public, private = set(), set()
        path = os.path.join(root, "src", layer, "CMakeLists.txt")
        if layer != "foundation" and os.path.exists(path):
            with open(path, encoding="utf-8") as text:
                for kind, names in LINKS.findall(text.read()):
                    for name in names.split():
                        linked = target_to_layer(name, layers)
                        if linked:
                            (public if kind == "PUBLIC_LINKS" else private).add(linked)
        links[layer] = (public, private)
    return links


def reachable(layer, links):
    """The layers a folder may include: itself, what it links, and what those pass on publicly."""
    public, private = links[layer]
    seen = {layer}
    todo = list(public | private)
    while todo:
        current = todo.pop()
        if current in seen:
            continue
        seen.add(current)
        todo.extend(links[current][0])
    return seen


def included_layer(source_root, directory, quoted, angled):
    """The folder of src/ an include names: a quoted one is first looked for next to the including
    file, as the compiler does ("../tvwall/X.h"); otherwise under the include roots, by the first
    folder of the normalised name ("devices/../tvwall/X.h" is tvwall)."""
    name = quoted if quoted is not None else angled
    if "/" not in name:
        return None
    if quoted is not None and os.path.exists(os.path.join(directory, name)):
        beside = os.path.relpath(os.path.normpath(os.path.join(directory, name)), source_root)
        return beside.split(os.sep)[0]
    return os.path.normpath(name).split(os.sep)[0]


def scan_includes(root, layers):
    """(folder, file, line, included layer) for every include that names a layer folder."""
    found = []
    source_root = os.path.join(root, "src")
    for layer in layers:
        for directory, _, files in os.walk(os.path.join(source_root, layer)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8", errors="replace") as text:
                    content = text.read()
                for match in INCLUDE.finditer(content):
                    included = included_layer(source_root, directory, match.group(1), match.group(2))
                    if included in layers:
                        line = content.count("\n", 0, match.start()) + 1
                        found.append((layer, os.path.relpath(path, root), line, included))
    return found


def find_cycle(graph):
    """One cycle of the folder graph as a list of folders, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for following in sorted(graph.get(node, ())):
            if state.get(following) == "open":
                return stack[stack.index(following):] + [following]
            if following not in state:
                cycle = visit(following)
                if cycle:
                    return cycle
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            cycle = visit(node)
            if cycle:
                return cycle
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    layers = layer_order(root)
    rank = {layer: place for place, layer in enumerate(layers)}
    links = direct_links(root, layers)
    includes = scan_includes(root, layers)

    problems = []
    for layer in layers:
        for linked in sorted(links[layer][0] | links[layer][1]):
            if rank[linked] >= rank[layer]:
                problems.append("src/%s/CMakeLists.txt: %s links %s, which is not below it" % (layer, layer, linked))

    graph = {layer: set() for layer in layers}
    allowed = {layer: reachable(layer, links) for layer in layers}
    for layer, path, line, included in includes:
        if included == layer:
            continue
        graph[layer].add(included)
        if rank[included] > rank[layer]:
            problems.append("%s:%d: %s includes the higher layer %s" % (path, line, layer, included))
        elif included not in allowed[layer]:
            problems.append("%s:%d: %s includes %s, which it does not link" % (path, line, layer, included))

    cycle = find_cycle(graph)
    if cycle:
        problems.append("cycle between folders: %s" % " -> ".join(cycle))

    for problem in problems:
        print(problem, file=sys.stderr)
    files = len({path for _, path, _, _ in includes})
    verdict = "%d problem(s)" % len(problems) if problems else "ok"
    print("layer check: %d layers (%s), %d includes of layers in %d files: %s"
          % (len(layers), " < ".join(layers), len(includes), files, verdict))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
