"""Tests of the content pipeline, the layout writer and the fairness check."""

import json
import math
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
sys.path.insert(0, str(CONTENT))

import tables  # noqa: E402
from lib import layout, paths  # noqa: E402
from spa import places, skin, tools  # noqa: E402
from tables import fairness  # noqa: E402


class Pipeline(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "pack"
        shutil.copytree(CONTENT / "lib", self.root / "content" / "lib")
        shutil.copy(CONTENT / "build.py", self.root / "content")

    def write(self, name, text):
        file = self.root / "content" / name
        file.parent.mkdir(exist_ok=True)
        file.write_text(text)

    def folder(self, name, statement):
        self.write(f"{name}/__init__.py", f"from lib.layout import *\ndef build(pack):\n    {statement}\n")

    def build(self):
        command = [sys.executable, self.root / "content" / "build.py", "--out", self.out, "--cache",
                   self.root / "cache"]
        result = subprocess.run(command, capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr

    def test_only_what_a_change_reaches_is_built_again(self):
        self.write("sizes.py", "WIDTH = 10")
        self.folder("art", "import sizes; pack.picture('a.png', sizes.WIDTH, 4); pack.text('old/b.txt', 'b')")
        self.folder("screen", "pack.layout('s.json', Layout(sprite('a', 'a.png')))")
        self.assertEqual(self.build()[0], 0)
        self.assertEqual(self.build(), (0, ""))

        self.write("sizes.py", "WIDTH = 30")
        self.assertIn("drawing art\n", self.build()[1])
        sprite = json.loads((self.out / "s.json").read_text())["Content"]["Content"]["ObjectData"]["Children"][0]
        self.assertEqual(sprite["Size"], {"X": 30, "Y": 4})

        self.folder("art", "pack.picture('a.png', 30, 4)")
        (self.out / "a.png").unlink()
        self.build()
        self.assertEqual(sorted(file.name for file in self.out.iterdir()), ["a.png", "s.json"])

    def test_a_slip_fails_every_build_until_it_is_mended(self):
        self.folder("art", "pack.text('a.txt', 'a'); pack.shared('dot', 2, 2)")
        for statement, complaint in [
            ("pack.text('a.txt', 'b')", "a.txt is written by both art and screen"),
            ("pack.layout('s.json', Layout(sprite('a', 'gone.png')))", "s.json names gone.png"),
            ("pack.picture('b.png', 2, 2, '<g>')", "b.png: rsvg-convert failed"),
            ("pack.text('../b.txt', 'b')", "not a plain path"),
        ]:
            with self.subTest(statement):
                self.folder("screen", statement)
                for _ in range(2):
                    status, output = self.build()
                    self.assertEqual(status, 1)
                    self.assertIn(complaint, output)
        self.folder("screen", "pack.shared('dot', 2, 2); pack.command('c', ['cp', 'in', '{out}'], inputs={'in': 'c'})")
        self.assertEqual(self.build()[0], 0)
        self.assertEqual((self.out / "c").read_text(), "c")


class Writers(unittest.TestCase):
    def test_ranges_follow_a_frame_at_rest_and_do_not_blend_into_each_other(self):
        animate = {"in": {"opacity": [(0, 0), (0.5, 255, "sine_out")]}, "out": {"opacity": [(0.1, 200), (0.2, 0)]}}
        text, _ = layout.Layout(layout.group("g", opacity=90, animate=animate)).write({})
        content = json.loads(text)["Content"]["Content"]
        self.assertEqual([tuple(entry.values()) for entry in content["AnimationList"]],
                         [("in", 1, 31), ("out", 32, 44)])
        frames = content["Animation"]["Timelines"][0]["Frames"]
        self.assertEqual([(frame["FrameIndex"], frame["Value"], frame["Tween"]) for frame in frames],
                         [(0, 90, False), (1, 0, True), (31, 255, False), (32, 200, False), (38, 200, True),
                          (44, 0, False)])
        self.assertEqual(frames[1]["EasingData"], {"Type": 2})

    def test_paths_are_measured_through_arcs_and_relative_commands(self):
        for d, box in [(paths.ellipse(5, 0, 20, 10), (-15, -10, 40, 20)), ("M0 0a10 10 0 0 0 20 0", (0, 0, 20, 10)),
                       (paths.symmetric("M0 0h10q10 5 0 10l-10 5"), (-15, 0, 30, 15))]:
            self.assertEqual(tuple(round(side) for side in paths.bounds(d)), box, d)


class Places(unittest.TestCase):
    def test_no_ring_for_the_ice_lies_on_a_spot(self):
        # Both wait on her face at once, and a spot under a ring would draw the eye from it.
        clearance = (tools.ICE_RING + skin.SPOT_RIM) / places.SCALE
        for ring in places.ICE:
            for spot in places.SPOTS:
                self.assertGreater(math.dist(ring, spot), clearance, f"ring {ring}, spot {spot}")


class Fairness(unittest.TestCase):
    def test_each_kind_of_unfairness_is_found(self):
        for table, key, change, complaint in [
            ("PlayerTask", "task007", {"lip": 0}, "makeupLip000, which does not exist"),
            ("PlayerTask", "task007", {"hairColor": 1}, "undyed hair"),
            ("PlayerTask", "task081", {"dress": 36}, "dressButtom036 has a price"),
            ("MiniGameGoldAndExp", "allTaskGame", {"addGoldWithStar002": 5}, "gold short"),
            ("MiniGameGoldAndExp", "hair", {"matchFullScore": 21}, "in hair for style 4"),
            ("LevelUpExpCount", "level030", {"expCount": 5000}, "level 30 lasts"),
            ("MatchMeassage", "match003:2", {"levelNeed": 40}, "no steady pace"),
            ("SpaToolSequence", "spa002", {"spaSequence": "towel#clean#oil#attar#milk"}, "clean after oil"),
            ("SpaToolSequence", "spa002", {"spaSequence": "towel#ice#oil#clean#milk"}, "spa002 takes longer"),
            ("MessageTemplate_Korean", "pause:title", {"Text": ""}, "Korean lacks pause:title"),
        ]:
            with self.subTest(complaint):
                rows = tables.make()
                rows[table][key] |= change
                self.assertIn(complaint, "\n".join(fairness.problems(rows, {})))

    def test_message_keys_are_found_in_code(self):
        code = 'play("Common:002"); open("mailto:me"); show("letter:letter%02i");'
        code += 'show("pause:tilte"); message("new:key");'
        found = fairness.problems(tables.make(), {Path("Pause.cpp"): code})
        self.assertEqual({problem.split()[2] for problem in found}, {"pause:tilte,", "new:key,"})


if __name__ == "__main__":
    unittest.main()
