/*
 * Funnels the callbacks into note(), which appends entries such as "r:update" to a log the test
 * owns. Several recorders can share one log and are told apart by id.
 */
#pragma once
// A component that writes every callback it gets into a shared log, for order tests.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace testing_support {

using EventLog = std::vector<std::string>;

class Recorder : public engine::Component {
  COMPONENT_TYPE(Recorder)
 public:
  EventLog* log = nullptr;
  std::string id = "r";
  int updates = 0;
  int fixedUpdates = 0;

  void fields(engine::Fields& f) override {
    f("id", id);
    f("updates", updates);
  }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override {
    ++updates;
    note("update");
  }
  void fixedUpdate() override {
    ++fixedUpdates;
    note("fixed");
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

  void note(const std::string& what) {
    // Without a log the entry is dropped; that is what happens to an awake or enable that runs
    // before a test can attach one.
    if (log) log->push_back(id + ":" + what);
  }
};

}  // namespace testing_support
