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
  // temporary file beside it, which `schliessen` renames over the target:
  // a failure half way leaves the old file whole.
  static TextDatei ersetzen(const std::string& pfad);

  TextDatei(TextDatei&& andere) noexcept;
  TextDatei& operator=(TextDatei&&) = delete;
  TextDatei(const TextDatei&) = delete;
  ~TextDatei();

  void schreiben(const std::string& text);
  // Ends the line with CR LF.
  void zeilenende();
  // Writes out what is buffered, so that a failed write is reported at once.
  void leeren();
  // Writes out what is buffered and closes; for a replacing file, puts the new
  // content in place. Raises on failure.
  void schliessen();

 private:
  TextDatei(int fd, std::string ziel, std::string temp);

  int fd_ = -1;
  std::string ziel_;
  std::string temp_;  // empty when appending
  std::string puffer_;
};

}  // namespace talvenir
