#pragma once
// Reads a text input file the way its values are laid out: a few whole text
// lines, then groups of values in free format. A group stands on a line of its
// own: it starts on the next line that holds anything, takes its values
// separated by blanks, tabs or commas, and the line ends with its last value.
// So a value missing from a line is reported at that line, and a line holding
// more values than its group (as when a count above it is wrong) at that line,
// instead of as a wrong value found further down.
//
// Every failure throws InputError naming the file, the line and what was
// expected, so a malformed file ends the run with a clear message. Text from
// the file is shown in messages with its control characters escaped.
#include <span>
#include <string>
#include <string_view>

namespace kestro {

class FreeFormatReader {
 public:
  // The reader keeps the text (moved in when the caller is done with it).
  FreeFormatReader(std::string fileLabel, std::string content);
  FreeFormatReader(const FreeFormatReader&) = delete;  // points into its own copy of the text
  FreeFormatReader& operator=(const FreeFormatReader&) = delete;

  // Names the item the values read next belong to, for messages: the value
  // "depth" of item ("soil point", 3) is "DEPTH OF SOIL POINT 3". An empty
  // kind names none. `kind` must outlive the reads.
  void setItem(std::string_view kind, int number) {
    itemKind_ = kind;
    itemNumber_ = number;
  }
  // " OF SOIL POINT 3" for that item; empty without one.
  std::string itemSuffix() const;

  // The next whole line, cut or blank-padded to `width` characters.
  std::string textLine(int width, std::string_view what);

  // Opens a group on the next unread line that is not blank. Values are then
  // taken with real() and integer() from that line; endGroup() checks that no
  // value follows them and moves past it. The name `what` of a value must
  // stay valid until its group is ended: endGroup() names the value read last.
  void beginGroup();
  void endGroup();
  double real(std::string_view what);
  int integer(std::string_view what);

  // The next raw line (carriage return removed), or false at the end of the
  // file. Used for lines whose whole text is the value, such as paths.
  bool rawLine(std::string& text);

  // One-line convenience: a group of a single value.
  double realGroup(std::string_view what);
  int integerGroup(std::string_view what);
  // A group of real values, one for each name, into `values`: what
  // beginGroup(), real() for each name and endGroup() read, the common line of
  // short numbers read in one pass. The names must outlive the reads.
  void realGroup(std::span<const std::string_view> whats, double* values);

  int currentLineNumber() const { return static_cast<int>(line_) + 1; }

  // Fails at the current line; failAtGroup() at the line of the group read
  // last, for a value found wrong once its group is read.
  [[noreturn]] void fail(std::string_view problem) const;
  [[noreturn]] void failAtGroup(std::string_view problem) const;

 private:
  bool atEnd() const { return lineBegin_ == fileEnd_; }
  // Whether p is where the current line ends (its line feed or the end of
  // the file).
  bool endsLine(const char* p) const { return *p == '\n' || p == fileEnd_; }
  const char* skipSeparators(const char* p) const;
  const char* endOfLine(const char* from) const;
  void nextLine();
  // The word at the cursor (separators before it passed over); fails when
  // the line ends first.
  std::string_view nextWord(std::string_view what);
  void valueRead(const char* end, std::string_view what) {
    cursor_ = end;
    midLine_ = true;
    ++valuesRead_;
    lastWhat_ = what;  // described only when a message needs it
  }
  std::string describe(std::string_view what) const;
  [[noreturn]] void failAtLine(size_t line, std::string_view problem) const;

  std::string label_;
  std::string content_;  // the text; its terminating NUL ends the last line
  const char* fileEnd_;
  const char* lineBegin_;      // the current line, or fileEnd_ past the last one
  const char* cursor_;         // the next character of the current line to read
  bool midLine_ = false;       // a value of the current line has been read
  size_t line_ = 0;            // current line (0-based)
  size_t groupLine_ = 0;       // the line of the group being read, or read last
  int valuesRead_ = 0;         // values of that group read so far
  std::string_view lastWhat_;  // the value read last, for messages
  std::string_view itemKind_;
  int itemNumber_ = 0;
};

// Number parsing shared by the readers; locale-independent. Return false when
// the word is not a complete, finite number of that kind.
bool parseReal(std::string_view word, double& value);
bool parseInteger(std::string_view word, int& value);

}  // namespace kestro
