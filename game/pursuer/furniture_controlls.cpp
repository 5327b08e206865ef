/*
 * Replaces fallen furniture one piece at a time, driven by a table of names. The same index links
 * a table row to its entry in pieces, both when the scene fields are bound and when the tidy-up
 * runs, so a row carries everything that is specific to its piece.
 */
#include "game/pursuer/furniture_controlls.h"

#include <string>

#include "engine/core/fields.h"

namespace game {

namespace {
// The three names are spelled out because they follow no common pattern: bordVR belongs to
// LitetBordVR, and LjusstakeHall2 has its home in LjusstakeHallPos2.
struct PieceNames {
  const char* templateField;
  const char* homeField;
  const char* pieceName;
};
// There must be kPieces full rows, since a missing one would leave null names that cleanUp turns
// into strings.
constexpr PieceNames kPieceNames[furnitureControlls::kPieces] = {
    {"bordVR", "bordVRPos", "LitetBordVR"},
    {"lampaVR", "lampaVRPos", "LampaVR"},
    {"TavlaVR", "TavlaVRPos", "TavlaVR"},
    {"TavlaRumBV", "TavlaRumBVPos", "RumBVTavla"},
    {"LampaRumBV", "LampaRumBVPos", "RumBVLampa"},
    {"LjusstakeHall", "LjusstakeHallPos", "LjusstakeHall"},
    {"LjusstakeHall2", "LjusstakeHallPos2", "LjusstakeHall2"},
    {"LjusstakeCellar", "LjusstakeCellarPos", "LjusstakeCellar"},
    {"LitenTavla1", "LitenTavla1Pos", "LitenTavla1"},
    {"LitenTavla2", "LitenTavla2Pos", "LitenTavla2"},
    {"LitenTavla3", "LitenTavla3Pos", "LitenTavla3"},
    {"TavlaSR1", "TavlaSR1Pos", "TavlaSR1"},
    {"ChairSR1", "ChairSR1Pos", "ChairSR1"},
    {"Galge", "GalgePos", "Galge"},
    {"LampaSR2", "LampaSR2Pos", "LampaSR2"},
    {"LitetBordSR3", "LitetBordSR3Pos", "LitetBordSR3"},
    {"TavlaSR3", "TavlaSR3Pos", "TavlaSR3"},
    {"TavlaKitchen", "TavlaKitchenPos", "TavlaKitchen"},
    {"Tallrik1", "Tallrik1Pos", "Tallrik1"},
    {"Tallrik2", "Tallrik2Pos", "Tallrik2"},
    {"Tallrik3", "Tallrik3Pos", "Tallrik3"},
    {"GallerDoor", "GallerDoorPos", "GallerDoor"},
    {"WoodenBox", "WoodenBoxPos", "WoodenBox"},
    {"Pedistal", "PedistalPos", "Pedistal"},
    {"Manikin", "ManikinPos", "ManikinDoll"},
    {"BurkOH", "BurkOHPos", "MetalCanOuthouse"},
};
}  // namespace

engine::Sequence furnitureControlls::cleanUp() {
  for (std::size_t i = 0; i < kPieces; ++i) {
    // Row 0 looks for "LitetBordVR(Clone)"; a piece still under its plain name is not found and so
    // stays where it is.
    const std::string fallen = std::string(kPieceNames[i].pieceName) + "(Clone)";
    engine::Object* old = find(fallen);
    if (!old || pieces[i].original.empty()) continue;
    destroy(old);
    engine::Transform& home = pieces[i].home->transform();
    instantiate(pieces[i].original, home.position(), home.rotation());
    // The wait falls inside the loop, so three fallen pieces take 1.5 s. Without the rename below,
    // the next tidy-up would take the new copy for a fallen one.
    co_await engine::wait(0.5f);
    // The fallen copy is gone by now, so the name finds the new one.
    if (engine::Object* fresh = find(fallen)) fresh->setName(kPieceNames[i].pieceName);
  }
}

void furnitureControlls::fields(engine::Fields& f) {
  for (std::size_t i = 0; i < kPieces; ++i) {
    f(kPieceNames[i].templateField, pieces[i].original);
    f(kPieceNames[i].homeField, pieces[i].home);
  }
}

}  // namespace game
