"""Crouching and the crawl spaces: the crouch button's component, and the zones of the crawl hole
(ground floor, between the living room and the room behind it) and of the cellar's ventilation duct.

    wire(scenes) -> scenes   adds the components in place (called once from generate.py)

Inside the hole or the duct she can neither see nor catch him and the crouch button is put away,
so he cannot stand up inside; the duct also switches her eyes off. The hole's middle is a nook as
well (he counts as hidden there), and past the hole's far side the button stays away a little longer.
"""
from paths import CONTROLS, HEAD, MORGA, PLAYER
from wiring_player import add, find

CROUCH_PARENT = CONTROLS + "/CrouchButtonParent"
CROUCH_BUTTON = CROUCH_PARENT + "/PlayerHukarSigButton"
MORGA_EYES = MORGA + "/MorgaEye"
SPACES = "CrawlSpaces"
# The button's faces, as glyph names: to crouch (shown while standing), to stand (while crouched).
STAND_FACE = "crouch"
CROUCH_FACE = "stand"


def wire(scenes):
    objects = scenes["Scene"]["objects"]
    add(find(objects, CROUCH_BUTTON), "playerCrawl", player=PLAYER, playerHead=HEAD, soundHolder="SoundEffects",
        standTexture=STAND_FACE, crouchTexture=CROUCH_FACE, button=CROUCH_BUTTON, btn1=CROUCH_BUTTON)
    her = {"morga": MORGA, "morgaEyes": MORGA_EYES, "crouchButton": CROUCH_PARENT}
    add(find(objects, SPACES + "/CrawlHoleTrigger"), "crawlHoleTrigger", **her)
    add(find(objects, SPACES + "/CrawlVentilTrumma"), "crawlVentilTrumma", **her)
    add(find(objects, SPACES + "/CrawlHoleHide"), "hideTrigger", morga=MORGA, morgaEye=MORGA_EYES)
    add(find(objects, SPACES + "/HideCrouchButtonHole"), "hideCrouchButton", crouchButton=CROUCH_PARENT)
    return scenes
