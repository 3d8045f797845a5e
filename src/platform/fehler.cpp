/*
 * Turns failed file operations into the runtime's error numbers and texts, and shapes messages for
 * the error box. dateiFehler maps errno through dateiFehlerCode, then pairs that code with the
 * text from dateiFehlerText.
 */
#include "platform/fehler.h"

#include <cerrno>

namespace talvenir {

std::string dateiFehlerText(int code) {
  switch (code) {
    case kDateiNichtGefunden: return "File not found";
    case kUngueltigerDateiname: return "Invalid filename";
    case kZuVieleDateien: return "Too many open files";
    case kZugriffVerweigert: return "File access denied";
    case kDiskVoll: return "Disk full";
    // Any other code, including an errno that dateiFehlerCode passed through unchanged, gets a
    // generic text; for example, 7 gives "I/O error 7".
    default: return "I/O error " + std::to_string(code);
  }
}

int dateiFehlerCode(int errnoWert, bool ordnerFehlt) {
  switch (errnoWert) {
    case ENOENT: return ordnerFehlt ? kUngueltigerDateiname : kDateiNichtGefunden;
    case ENOTDIR:
    case ENAMETOOLONG: return kUngueltigerDateiname;
    case EMFILE:
    case ENFILE: return kZuVieleDateien;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return kZugriffVerweigert;
    case ENOSPC:
    case EDQUOT: return kDiskVoll;
    default: return errnoWert;
  }
}

EinAusgabeFehler dateiFehler(int errnoWert, bool ordnerFehlt) {
  const int code = dateiFehlerCode(errnoWert, ordnerFehlt);
  return EinAusgabeFehler(code, dateiFehlerText(code));
}

std::string fehlerBoxText(const std::string& meldung) {
  // The comparison is unsigned, so bytes above 127 sort after '.'. A message ending in '.', '!' or
  // a space stays as it is, one ending in a letter gets a period, and an empty one stays empty.
  if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > static_cast<unsigned char>('.')) {
    return meldung + ".";
  }
  return meldung;
}

}  // namespace talvenir
