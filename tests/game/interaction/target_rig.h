#pragma once
// The look-at loop's stage with every target's objects: each object PickUp's target rows show,
// hide, set free or animate sits on an object named after its field, and the components they
// write by name stand in as recorders on the holders the house gives them, so a test reads what a
// row wrote and what it left alone.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "tests/game/interaction/look_rig.h"
#include "tests/support/field_recorder.h"

namespace target_rig {

using Recorder = testing_support::FieldRecorder;

class TargetRig : public look_rig::LookRig {
 public:
  TargetRig();

  // The object on PickUp's target field `field` ("LampaDoor1", "skruvPlatta"...).
  engine::Object* part(const std::string& field);
  // The recorder of type `type` ("CheckExitDoor", "openDoors"...).
  Recorder& recorder(const std::string& type);
  // Every recorder, for "nothing was written".
  std::vector<Recorder*> recorders();
  // A flag the rows write, as "Type.field": a recorder's, a screw plate's, the well's or PickUp's own.
  bool flag(const std::string& typeDotField);
  // Puts `model` in the hand, as a pick-up leaves it.
  void hold(const char* model);
  // Whether the sound of PickUp's sound field `soundField` ("klippKabel") has been started.
  bool played(const std::string& soundField);
  // A target ahead of the view with a body, a clip player holding every target clip, and a source.
  engine::Object* target(const std::string& tag);
  // Presses the hand button and lets the loop make one pass.
  void press();

 private:
  std::map<std::string, Recorder*> recorders_;
};

}  // namespace target_rig
