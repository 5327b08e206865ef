"""Writes first_walk.script: the legs of the first walk as turns, tilts, steps and presses, laid out
by dead reckoning from the player's known speeds, with the places the game really had him at the
end of each walk fed back from a headless run until the script stops changing.

    python3 tests/scenario/scripts/plan_first_walk.py build/release/app/lockedhouse

Run it again after a change to the house, the player's speeds or the look keys, then check the
scenario test (scenario_first_walk_tests) still passes.
"""
import json
import math
import pathlib
import subprocess
import sys

FPS = 60
YAW_NOTCH = 1.5      # degrees a frame with a left/right look key held, at the default sensitivity
PITCH_NOTCH = 0.75   # degrees a frame with up/down held
PITCH_STOP = -80.0   # the view tilts no further down
FORWARD = 5.0 / FPS  # metres a frame with W held
BACKWARD = 4.0 / FPS  # with S held
LOOK_KEYS = ("Left", "Right", "Up", "Down")

EYE = 2.166   # the view above the feet
UPPER = 3.6   # the upper floor's level
R = 0.4       # the player's capsule radius
SEED = 7
SECONDS = 135
HERE = pathlib.Path(__file__).resolve().parent

HEADER = f"""\
# The first walk through the house, by input alone: the run the scenario test
# tests/scenario/first_walk_test.cpp plays and reads back through --watch. Written by
# plan_first_walk.py next to it; change that, not this.
#
#   lockedhouse --headless --scene Scene --seconds {SECONDS} --seed {SEED} --script first_walk.script \\
#     --set MorgaParent/Object.active=false --watch ...
#
# Seed {SEED} on a fresh settings store draws item layout 3, whose hammer (OP3_3) lies at the foot of
# the bed; the player gets up facing +x (yaw 90) at (5.0, 3.6, 3.0) about 21 s in. The pursuer's
# body is switched off before the first frame (the morning would switch her brain back on): this walk is
# about doors and held items. Nothing is set or moved during the walk.
#
# Only keys: W walks (5 m/s), the arrow keys turn the view (90 degrees a second across, 45 up and
# down; the first frame of a press only puts the finger down, so a press of N frames turns N-1
# notches, and a frame is left between two look keys so each press lands afresh), E the hand
# button, Q the drop button, F the door button. Times sit half a frame past a frame boundary
# (frames are 1/60 s) so each event lands on one frame for certain. Long walks end against a wall
# or a railing, so the next leg starts from a known place whatever the last one left; the pitch is
# brought to the bottom stop before each aim for the same reason. The "feet at about" notes give
# where the run really had him."""


class Plan:
    """The script so far and where the player should be at its end."""

    def __init__(self, measured, frame, x, z, yaw):
        self.measured = measured  # mark name -> (x, z) the last run had him at
        self.marks = []           # (mark name, frame)
        self.lines = []
        self.f, self.x, self.z, self.yaw, self.pitch = frame, x, z, yaw, 0.0
        self.look_up_at = None

    @staticmethod
    def time(frame):
        return f"{(frame - 0.5) / FPS:.4f}"

    def comment(self, text):
        self.lines.append("")
        self.lines += ["# " + line for line in text.split("\n")]

    def note(self, what):
        self.lines.append(f"#   {self.f / FPS:.2f} s, {what}: feet at about ({self.x:.2f}, {self.z:.2f}), "
                          f"facing {self.yaw % 360:.1f}")

    def sync(self, name):
        """Takes where the last run really had him at this point."""
        self.marks.append((name, self.f))
        if name in self.measured:
            self.x, self.z = self.measured[name]

    def hold(self, key, frames):
        if frames <= 0:
            return
        look = key in LOOK_KEYS
        if look and self.look_up_at == self.f:
            self.f += 1
        self.lines.append(f"{self.time(self.f)} key {key} down")
        self.f += frames
        self.lines.append(f"{self.time(self.f)} key {key} up")
        if look:
            self.look_up_at = self.f

    def press(self, key, settle):
        self.lines.append(f"{self.time(self.f)} key {key} down")
        self.lines.append(f"{self.time(self.f + 2)} key {key} up")
        self.f += 2 + settle

    def wait(self, frames):
        self.f += frames

    def face(self, yaw):
        turn = (yaw - self.yaw + 180) % 360 - 180
        notches = round(abs(turn) / YAW_NOTCH)
        self.hold("Right" if turn > 0 else "Left", notches + 1 if notches else 0)
        self.yaw = (self.yaw + math.copysign(notches * YAW_NOTCH, turn)) % 360

    def tilt(self, pitch):
        change = pitch - self.pitch
        notches = round(abs(change) / PITCH_NOTCH)
        self.hold("Up" if change > 0 else "Down", notches + 1 if notches else 0)
        self.pitch += math.copysign(notches * PITCH_NOTCH, change)

    def tilt_from_stop(self, pitch):
        """Down to the stop first, so no earlier tilt's error carries into this one."""
        self.hold("Down", round((self.pitch - PITCH_STOP) / PITCH_NOTCH) + 12)
        self.pitch = PITCH_STOP
        self.tilt(pitch)

    def aim(self, x, y, z, eye):
        self.face(math.degrees(math.atan2(x - self.x, z - self.z)))
        self.tilt_from_stop(math.degrees(math.atan2(y - eye, math.hypot(x - self.x, z - self.z))))

    def walk(self, metres, key="W"):
        step = FORWARD if key == "W" else -BACKWARD
        frames = round(metres / abs(step))
        self.hold(key, frames)
        self.x += math.sin(math.radians(self.yaw)) * frames * step
        self.z += math.cos(math.radians(self.yaw)) * frames * step

    def go(self, x, z):
        self.face(math.degrees(math.atan2(x - self.x, z - self.z)))
        self.walk(math.hypot(x - self.x, z - self.z))
        self.sync(f"go{len(self.marks)}")

    def stopped(self, x=None, z=None):
        """After a walk that overshoots into a wall: that coordinate is known again."""
        self.x = self.x if x is None else x
        self.z = self.z if z is None else z
        self.sync(f"stop{len(self.marks)}")

    def sweep(self, key, to_pitch, press):
        """A notch at a time, pressing between notches: a button shows for a few notches only."""
        while abs(self.pitch - to_pitch) >= PITCH_NOTCH / 2:
            self.hold(key, 2)
            self.pitch += PITCH_NOTCH if key == "Up" else -PITCH_NOTCH
            self.wait(2)
            self.press(press, settle=0)


def first_walk(measured):
    p = Plan(measured, frame=22 * FPS, x=5.0, z=3.0, yaw=90.0)
    p.comment("Leg 1: from the bed to the hammer by the bed's foot, and take it (E).")
    p.face(223.5)
    p.walk(0.5)
    p.tilt(-58.5)
    p.note("looking down past the hammer's top, a little left of it")
    p.comment("Tilt a notch at a time, pressing E after each notch, down, then a notch right and up, then\n"
              "a notch right and down again: the hand button shows while the look ray is on the hammer,\n"
              "a few notches only, so the sweep finds it even if a turn came out a notch off; a press\n"
              "while the button is hidden does nothing.")
    p.sweep("Down", -70.5, "E")
    p.face(225)
    p.sweep("Up", -58.5, "E")
    p.face(226.5)
    p.sweep("Down", -70.5, "E")
    p.wait(10)
    p.tilt(0)

    p.comment("Leg 2: to the bedroom door, facing it, level.")
    p.go(8.3, 5.0)
    p.face(90)
    p.tilt_from_stop(0)
    p.wait(10)
    p.note("at the bedroom door")
    p.comment("Leg 3: open it (F) and walk straight through while the leaf swings towards him.")
    p.press("F", settle=2)
    p.walk(4.0)
    p.sync("through")
    p.note("on the landing")
    p.comment("Leg 4: drop the hammer on the landing (Q).")
    p.press("Q", settle=20)
    p.comment("Leg 5: step aside, look back through the doorway at the open leaf and close it (F).")
    p.go(11.3, 6.2)
    p.aim(9.3, UPPER + 1.2, 4.3, UPPER + EYE)
    p.wait(10)
    p.note("aimed at the open leaf")
    p.press("F", settle=80)
    p.tilt(0)

    p.comment("Leg 6: out to the middle of the landing, north up to the stairwell's railing (well clear of\n"
              "its ends), east along it to the landing's end wall, and a step north to the head of the\n"
              "stairs. The railing and the wall stop the walks, so the corner is where he stands whatever\n"
              "the steps before left.")
    p.go(12.6, 10.0)
    p.go(14.6, 10.5)
    p.face(0)
    p.walk(12.0)
    p.stopped(z=17.7 - 0.05 - R)
    p.face(90)
    p.walk(9.0)
    p.stopped(x=20.0 - 0.1 - R)
    p.face(0)
    p.walk(1.3)
    p.face(270)
    p.note("at the head of the stairs")
    p.comment("Leg 7: down the stairs into the stair hall, on to its west wall, south to its front wall,\n"
              "east along that wall to the doorway and through it into the hall.")
    p.walk(10.0)
    p.stopped(x=10.0 + 0.1 + R)
    p.note("at the stair hall's west wall")
    p.face(180)
    p.walk(9.5)
    p.stopped(z=10.0 + 0.1 + R)
    p.face(90)
    p.walk(15.0 - p.x)
    p.face(180)
    p.walk(p.z - 7.0)

    p.comment("Leg 8: west along the hall under the cabinet's end to the west wall, north up against the\n"
              "cabinet's end (both walks stop there), then east along it to stand before the cabinet.")
    p.face(270)
    p.walk(p.x - 10.5 + 1.0)
    p.stopped(x=10.0 + 0.1 + R)
    p.face(0)
    p.walk(1.0)
    p.stopped(z=7.9 - R)
    p.face(90)
    p.walk(1.7)
    p.note("before the hall cabinet")
    p.comment("Open the cabinet's right door (F); back along its end to the corner, a step south, and\n"
              "close the door from beside it (F).")
    p.aim(10.65, 1.0, 8.15, EYE)
    p.wait(10)
    p.press("F", settle=70)
    p.tilt(0)
    p.face(270)
    p.walk(p.x - 10.5 + 0.6)
    p.stopped(x=10.0 + 0.1 + R)
    p.face(180)
    p.walk(0.65)
    p.aim(10.87, 1.0, 8.3, EYE)
    p.wait(10)
    p.press("F", settle=70)
    p.tilt(0)

    p.comment("Leg 9: clear of the hall table, north to the hall's back wall and east along it to the\n"
              "kitchen wall (the walls stop both walks), a step back west and south to the kitchen door;\n"
              "open it (F), let it swing wide and walk into the kitchen.")
    p.go(13.3, 7.7)
    p.face(0)
    p.walk(3.0)
    p.stopped(z=10.0 - 0.1 - R)
    p.face(90)
    p.walk(7.0)
    p.stopped(x=20.0 - 0.1 - R)
    p.note("in the hall's corner by the kitchen")
    p.face(270)
    p.walk(p.x - 18.3)
    p.face(180)
    p.walk(p.z - 5.0)
    p.face(90)
    p.tilt_from_stop(0)
    p.wait(10)
    p.press("F", settle=70)
    p.walk(3.3)
    p.sync("kitchen")
    p.note("in the kitchen")

    p.comment("Leg 10: south-west to the kitchen's west wall and the counter's end (both walks stop there),\n"
              "then to stand before the counter's first drawer; pull it out (F), step back and push it in (F).")
    p.go(21.0, 2.3)
    p.face(270)
    p.walk(p.x - 20.5 + 0.8)
    p.stopped(x=20.0 + 0.1 + R)
    p.face(180)
    p.walk(p.z - 1.1 + 0.8)
    p.stopped(z=0.7 + R)
    p.face(0)
    p.walk(2.31 - p.z)
    p.face(90)
    p.walk(21.6 - p.x)
    p.note("before the drawer")
    p.aim(21.6, 0.95, 0.76, EYE)
    p.wait(10)
    p.press("F", settle=70)
    p.walk(0.45, key="S")
    p.sync("back")
    p.wait(10)
    p.press("F", settle=70)
    p.tilt(0)
    p.note("done")
    return HEADER + "\n" + "\n".join(p.lines) + "\n", p.marks


def measure(binary, script, marks):
    """Where a headless run of `script` has the player at each mark's frame."""
    run = subprocess.run([binary, "--headless", "--scene", "Scene", "--seconds", str(SECONDS), "--seed", str(SEED),
                          "--script", str(script), "--set", "MorgaParent/Object.active=false",
                          "--watch", "Player/Transform.position"], capture_output=True, text=True, check=True)
    rows = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    measured = {}
    for name, frame in marks:
        before = [r["value"] for r in rows if r["t"] <= frame / FPS + 1e-6]
        measured[name] = (before[-1][0], before[-1][2])
    return measured


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: plan_first_walk.py PATH/TO/lockedhouse")
    out = HERE / "first_walk.script"
    measured, previous = {}, None
    for _ in range(20):
        text, marks = first_walk(measured)
        if text == previous:
            print(f"wrote {out}")
            return
        out.write_text(text)
        previous = text
        measured = measure(sys.argv[1], out, marks)
    sys.exit("the walk did not settle in 20 runs")


if __name__ == "__main__":
    main()
