#pragma once
// Text-file output with every operation checked. A failure raises
// EinAusgabeFehler with the runtime's text; the file is closed on every path.
#include <string>

namespace talvenir {

class TextDatei {
 public:
  // Opens an existing file for appending. A missing file is not created
  // ("File not found"); one that may not be written gives "File access denied".
  static TextDatei anhaengen(const std::string& pfad);

  // Opens `pfad` for replacing its whole content. The target is first opened
  // for writing without truncation, so a file that may not be written gives
  // "File access denied" and stays as it was. The content then goes to a
  // temporary file beside it, which `schliessen` renames over the target with
  // the target's permission bits (a new file gets 0666 less the umask): a
  // failure half way leaves the old file whole. Where the folder refuses the
  // temporary file but the target may be written, the whole content is held
  // in memory and `schliessen` rewrites the target in place, so that only a
  // failing write there can leave it short.
  static TextDatei ersetzen(const std::string& pfad);

  TextDatei(TextDatei&& andere) noexcept;
  TextDatei& operator=(TextDatei&&) = delete;
  TextDatei(const TextDatei&) = delete;
  ~TextDatei();

  void schreiben(const std::string& text);
  // Ends the line with CR LF.
  void zeilenende();
  // Writes out what is buffered, so that a failed write is reported at once;
  // a file rewritten in place keeps everything until `schliessen`.
  void leeren();
  // Writes out what is buffered and closes; for a replacing file, puts the new
  // content in place. Raises on failure.
  void schliessen();

 private:
  enum class Art { anhaengen, ueberTemp, anOrt };

  TextDatei(int fd, Art art, std::string ziel, std::string temp);
  void pufferSchreiben();

  int fd_ = -1;
  Art art_;
  std::string ziel_;
  std::string temp_;  // set while a temporary file of `ueberTemp` exists
  std::string puffer_;
};

}  // namespace talvenir
