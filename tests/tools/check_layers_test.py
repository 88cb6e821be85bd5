#!/usr/bin/env python3
"""The layer check on a small tree of three layers (data < devices < tvwall), each case one
include planted in a devices file: every form that reaches tvwall is refused, the others pass."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check_layers.py")

FILES = {
    "cmake/VistrelLayers.cmake": "set(VISTREL_LAYERS data devices tvwall)\n",
    "src/data/CMakeLists.txt": "vistrel_add_layer(data SOURCES Rows.h)\n",
    "src/data/Rows.h": "#pragma once\n",
    "src/devices/CMakeLists.txt": "vistrel_add_layer(devices SOURCES Decoder.cpp PUBLIC_LINKS vistrel_data)\n",
    "src/devices/Decoder.h": "#pragma once\n",
    "src/tvwall/CMakeLists.txt": "vistrel_add_layer(tvwall SOURCES control/Centre.h PUBLIC_LINKS vistrel_devices)\n",
    "src/tvwall/control/Centre.h": "#pragma once\n#include \"devices/Decoder.h\"\n",
    "src/tvwall/canvas/Scene.h": "#pragma once\n#include \"../control/Centre.h\"\n#include \"../../devices/Decoder.h\"\n",
}

# (file of the devices layer, its include, refused)
CASES = [
    ("src/devices/Decoder.cpp", '"tvwall/control/Centre.h"', True),
    ("src/devices/Decoder.cpp", "<tvwall/control/Centre.h>", True),
    ("src/devices/Decoder.cpp", '"../tvwall/control/Centre.h"', True),
    ("src/devices/Decoder.cpp", '"devices/../tvwall/control/Centre.h"', True),
    ("src/devices/Decoder.cpp", '"./../tvwall/canvas/Scene.h"', True),
    ("src/devices/blocks/Block.h", '"tvwall/control/Centre.h"', True),
    ("src/devices/blocks/Block.h", '"../../tvwall/control/Centre.h"', True),
    ("src/devices/Decoder.cpp", '"devices/Decoder.h"', False),
    ("src/devices/Decoder.cpp", '"../data/Rows.h"', False),
    ("src/devices/Decoder.cpp", "<data/Rows.h>", False),
    ("src/devices/blocks/Block.h", '"../Decoder.h"', False),
    ("src/devices/Decoder.cpp", "<vector>", False),
]


class CheckLayersTest(unittest.TestCase):
    def run_check(self, planted, include):
        with tempfile.TemporaryDirectory() as root:
            files = dict(FILES)
            files[planted] = "#include %s\n" % include
            for name, text in files.items():
                path = os.path.join(root, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as out:
                    out.write(text)
            return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)

    def test_every_include_that_reaches_a_higher_layer_is_refused(self):
        for planted, include, refused in CASES:
            with self.subTest(planted=planted, include=include):
                result = self.run_check(planted, include)
                self.assertEqual(result.returncode, 1 if refused else 0, result.stdout + result.stderr)
                if refused:
                    self.assertIn("devices includes the higher layer tvwall", result.stderr)


if __name__ == "__main__":
    unittest.main()
