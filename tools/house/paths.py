"""Paths of the house's well-known objects, named once for every wiring module."""

PLAYER = "Player"
HEAD = PLAYER + "/CameraShakeAnim"
CAMERA = HEAD + "/Main Camera"
HAND = "HandHolder"  # at the scene root, following the view: the loop must outlive the player's switch-offs
MORGA = "MorgaParent"
CONTROLLER = "GameController"
CONTROLS = "Canvas/Controls"
MESSAGES = "Canvas/Messages"
OVERLAYS = "Canvas/Overlays"
TITLES = "Canvas/Titles"
MORGA_EYE_COLOUR = MORGA + "/MorgaAnim/MorgaBody/Torso/Head/MorgaEyeColor"  # lit while she has just seen him
