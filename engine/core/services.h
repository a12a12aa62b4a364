#pragma once

namespace engine {

// Puts every process-wide engine service back to its fresh state: the scene stack is ended and
// freed, the Director gets a new scheduler, action manager and dispatchers, the caches, the file
// search paths, the notification centre, the clock, the audio engine and the missing-asset record
// start empty, and the autorelease pool is drained. Tests (through the harness) call it between
// cases.
class Services {
 public:
  static void ResetAll();
  // Further services (for instance the stored settings) add their own reset; handlers run in
  // order of registration at the end of ResetAll(). Adding the same handler twice adds it once.
  static void AddResetHandler(void (*handler)());

  // Adds a reset handler when it is made: a file that keeps process-wide state declares one at
  // namespace scope, so its reset is known from the start of the program, used or not.
  //   const engine::Services::ResetRegistration kReset(&LockTargets::Reset);
  class ResetRegistration {
   public:
    explicit ResetRegistration(void (*handler)()) { AddResetHandler(handler); }
  };
};

}  // namespace engine
