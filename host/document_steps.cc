// The steps on documents and the selection.
#include <cstdio>
#include <string>
#include <vector>

#include "host/console_text.h"
#include "host/document_file.h"
#include "host/input_file.h"
#include "host/session.h"
#include "host/steps.h"
#include "platform/text/text.h"

namespace host {
namespace {

using platform::Text;

// Language given to the whole document when a step leaves out its LANGUAGE argument.
constexpr int32_t kBasque = 1069;

const ArgumentRule kLanguage = {"LANGUAGE", ArgKind::kCount, true};

void open_text(Session& session, const StepArgs& args) {
  session.word().Documents()->Add(platform::from_utf8(args.text(0)), args.number_or(1, kBasque));
}

void open_file(Session& session, const StepArgs& args) {
  const std::string& path = args.text(0);
  DocumentText document;
  try {
    document = parse_document(read_input_file(path), session.settings().encoding);
  } catch (const HostError& error) {
    const std::string what = error.what();
    // A reading error names the file already; a line of the document does not.
    throw HostError(what.starts_with("line ") ? printable(path) + " " + what : what,
                    error.status());
  }
  for (size_t line : document.utf8_lines) {
    // Standard output is flushed first so that, when both streams go to one place, the warning
    // follows what the steps printed before it.
    std::fflush(stdout);
    std::fprintf(stderr,
                 "word_host: warning: %s line %zu is UTF-8 but read as Windows-1252 "
                 "(give --encoding utf-8)\n",
                 printable(path).c_str(), line);
  }
  // Reached only after parsing succeeded, so a file that fails to parse is not recorded in the
  // session.
  session.add_document_file(path);
  // The whole document first takes LANGUAGE; the spans then override it paragraph by paragraph, so
  // paragraphs before the first "lang" line keep LANGUAGE.
  auto opened = session.word().Documents()->Add(document.text, args.number_or(1, kBasque));
  for (const LanguageSpan& span : document.spans) {
    opened->Range(span.start, span.end)->SetLanguageID(span.language);
  }
}

void set_language(Session& session, const StepArgs& args) {
  session.word()
      .ActiveDocument()
      ->Range(args.number(0), args.number(1))
      ->SetLanguageID(args.number(2));
}

void type(Session& session, const StepArgs& args) {
  auto selection = session.word().Selection();
  selection->SetText(platform::from_utf8(args.text(0)));
  // The selection is collapsed to its end so the cursor sits after the new text and the next
  // "type" inserts rather than replaces.
  selection->SetRange(selection->End(), selection->End());
}

void cursor(Session& session, const StepArgs& args) {
  session.word().Selection()->SetRange(args.number(0), args.number(0));
}

void find(Session& session, const StepArgs& args) {
  const Text text = session.word().ActiveDocument()->Content()->Text();
  // The search runs on the UTF-16 text, so the index found is a position in code units, cast to 32
  // bits for SetRange.
  const size_t at = text.find(platform::from_utf8(args.text(0)));
  if (at == Text::npos) throw StepFailure("no " + printable(args.text(0)) + " in the document");
  session.word().Selection()->SetRange(static_cast<int32_t>(at), static_cast<int32_t>(at));
}

void select(Session& session, const StepArgs& args) {
  session.word().Selection()->SetRange(args.number(0), args.number(1));
}

void email(Session& session, const StepArgs&) {
  session.word().ActiveDocument()->SetKind(platform::word::kDocumentEmail);
}

void version(Session& session, const StepArgs& args) {
  session.word().SetVersion(platform::from_utf8(args.text(0)));
}

void close(Session& session, const StepArgs&) { session.word().ActiveDocument()->Close(); }

// Returns `text` in double quotes, with "\" before each " and \, and every control character
// (the paragraph mark \r among them) as an escape.
std::string quoted(const Text& text) {
  std::string escaped;
  // Quotes and backslashes are escaped before printable runs, so a backslash that printable adds
  // for a control character stays distinct from one that was in the text: a"b plus a paragraph
  // mark prints as "a\"b\r".
  for (char c : platform::to_utf8(text)) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return '"' + printable(escaped) + '"';
}

// Prints the active document one paragraph a line, each run of characters of one language as
// its id in brackets and its quoted text: [1069]"Etxea " [1034]"casa\r".
void print_document(Session& session, const StepArgs&) {
  auto document = session.word().Documents()->Active();
  // With no active document a note is printed instead of failing the step.
  if (!document) {
    std::printf("no document\n");
    return;
  }
  const Text text = document->Content()->Text();
  // Each character's language is read through its own one-character range so that runs can be
  // found by comparing neighbours.
  std::vector<int32_t> languages(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    languages[at] =
        document->Range(static_cast<int32_t>(at), static_cast<int32_t>(at) + 1)->LanguageID();
  }
  std::string line;
  for (size_t start = 0, at = 0; at < text.size(); ++at) {
    // The last character also ends a paragraph, so a document without a final paragraph mark still
    // prints its last line.
    const bool paragraph_end = text[at] == u'\r' || at + 1 == text.size();
    // A run continues while the next character shares the language; it ends at a change or at a
    // paragraph mark, so no run crosses paragraphs.
    if (!paragraph_end && languages[at + 1] == languages[at]) continue;
    if (!line.empty()) line += ' ';
    // The run [start, at] includes the current character: for "Etxea casa\r" with 1069 on 0 to 5
    // and 1034 after, the runs are [0, 5] and [6, 10].
    line += "[" + std::to_string(languages[at]) + "]" + quoted(text.substr(start, at + 1 - start));
    start = at + 1;
    if (paragraph_end) {
      std::printf("%s\n", line.c_str());
      line.clear();
    }
  }
}

}  // namespace

// Each row gives the step's name, its argument rules, the function that runs it and its help text.
std::vector<StepRow> document_steps() {
  return {
      {"open",
       {{"TEXT"}, kLanguage},
       open_text,
       "open a document holding TEXT, all in LANGUAGE (default 1069)"},
      {"open-file",
       {{"PATH"}, kLanguage},
       open_file,
       "the same with the document file PATH, whose \"lang ID\" lines set the language of the "
       "paragraphs after them"},
      {"language",
       {{"START", ArgKind::kCount}, {"END", ArgKind::kCount}, {"ID", ArgKind::kCount}},
       set_language,
       "set the language of the characters [START, END)"},
      {"type", {{"TEXT"}}, type, "replace the selection by TEXT, the cursor after it"},
      {"cursor", {{"N", ArgKind::kCount}}, cursor, "put the cursor before character N"},
      {"find", {{"TEXT"}}, find, "put the cursor before the first TEXT of the active document"},
      {"select",
       {{"START", ArgKind::kCount}, {"END", ArgKind::kCount}},
       select,
       "select the characters [START, END)"},
      {"email", {}, email, "make the active document an e-mail message"},
      {"version", {{"TEXT"}}, version, "set the word processor's version text"},
      {"close", {}, close, "close the active document"},
      {"document",
       {},
       print_document,
       "print the active document one paragraph a line, each run of one language as [ID] and "
       "its text in quotes"},
  };
}

}  // namespace host
