#pragma once
// How the program talks to the user: modal messages with one text and an OK
// button, and the error box that shows an error which ended a handler. The
// window shows them; tests record them in order instead of blocking.
#include <string>

namespace talvenir {

class Meldungen {
 public:
  virtual ~Meldungen() = default;
  // A modal message ("Please select year", "Number must be > 1", ...).
  virtual void nachricht(const std::string& text) = 0;
  // The error box of an error that ended a handler; `text` is already in the
  // form the box shows (see fehlerBoxText).
  virtual void fehler(const std::string& text) = 0;
};

}  // namespace talvenir
