#pragma once
// Errors that the original runtime raised and that end the running event
// handler: the window catches them at the handler's edge and shows the text in
// its error box. The program's own code raises nothing else.
#include <stdexcept>
#include <string>

namespace talvenir {

class PlattformFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that is no whole number in the 32-bit range.
class KonvertierungsFehler : public PlattformFehler {
 public:
  using PlattformFehler::PlattformFehler;
};

// A failed file operation; `code` is the runtime's error number.
class EinAusgabeFehler : public PlattformFehler {
 public:
  EinAusgabeFehler(int code, const std::string& text) : PlattformFehler(text), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// A floating-point fault (invalid operation, division by zero, overflow).
class GleitkommaFehler : public PlattformFehler {
 public:
  using PlattformFehler::PlattformFehler;
};

inline constexpr const char* kUngueltigeOperation = "Invalid floating point operation";
inline constexpr const char* kDivisionDurchNull = "Floating point division by zero";
inline constexpr const char* kUeberlauf = "Floating point overflow";

// Runtime error numbers of file operations and their texts.
inline constexpr int kDateiNichtGefunden = 2;
inline constexpr int kUngueltigerDateiname = 3;
inline constexpr int kZuVieleDateien = 4;
inline constexpr int kZugriffVerweigert = 5;
inline constexpr int kDiskVoll = 101;

// The text of a file error number: "File not found", "File access denied", ...
std::string dateiFehlerText(int code);

// Maps an errno value of a failed open, write or close to the runtime's
// error number; `ordnerFehlt` tells an ENOENT for a missing folder apart
// from one for a missing file.
int dateiFehlerCode(int errnoWert, bool ordnerFehlt = false);

// Builds the error for a failed file operation from errno.
EinAusgabeFehler dateiFehler(int errnoWert, bool ordnerFehlt = false);

// The text the error box shows: the message, with "." appended when its last
// character sorts after ".".
std::string fehlerBoxText(const std::string& meldung);

}  // namespace talvenir
